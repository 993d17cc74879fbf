// Leaves a layer of the backdrop out of shadow waves, whose veil takes its share of the frame's pixels.
#pragma once

#include "engine/scene/Component.h"

/// Sits beside the layer. Its group is switched on anew for every wave.
class LostInShadow : public Component {
private:
    void OnEnable() override;
};
