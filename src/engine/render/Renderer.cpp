/*
 * Converts pixel bounds to world bounds and reports changes to the visibility index, leaving out
 * renderers under a canvas.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Visibility.h"
#include "engine/ui/Canvas.h"

Rect Renderer::WorldBounds() const {
    const Rect pixels = PixelBounds();
    return Object().World() *
           (onCanvas ? pixels : Rect{pixels.min / kPixelsPerUnit, pixels.max / kPixelsPerUnit});
}

void Renderer::BoundsChanged() {
    if (Live() && !onCanvas) Visibility::Get().Changed(*this);
}

void Renderer::OnEnable() {
    // Must be settled before `BoundsChanged`, which reads it to decide whether to report.
    onCanvas = Object().GetInParents<Canvas>() != nullptr;
    capturedAt = -1;
    BoundsChanged();
}

void Renderer::OnDisable() {
    Visibility::Get().Remove(*this);
}

void Renderer::OnMoved() {
    BoundsChanged();
}
