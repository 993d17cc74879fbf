// Names the theme of a map page.
#pragma once

#include "core/progress/TypeMap.h"
#include "engine/scene/Component.h"

class ItemMap : public Component {
public:
    TypeMap typeMap = TypeMap::NONE;
};
