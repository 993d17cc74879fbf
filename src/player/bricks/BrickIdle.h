// The plain brick, which is only there to be stood on.
#pragma once

#include "engine/scene/Component.h"

class BrickIdle : public Component {};
