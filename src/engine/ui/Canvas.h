// The root of a piece of interface: 1920 units wide, standing in the world in front of the camera.
#pragma once

#include "engine/ui/RectTransform.h"

/// Gives its object the screen's rectangle, 100 canvas units to the world unit, and keeps it on the main
/// camera. Canvases are drawn over the world and take touches by `order`, the highest on top.
class Canvas : public Component {
public:
    explicit Canvas(int order = 0) : order(order) {}

    const int order;

    /// Stands in front of the main camera now, rather than at the end of the tick.
    void FaceCamera();

private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
};
