/*
 * Sizes and scales a canvas when attached, and registers it with `Canvases` while enabled.
 */
#include "engine/ui/Canvas.h"

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/ui/Canvases.h"

void Canvas::FaceCamera() {
    SetPosition(Camera::View().Centre());
}

void Canvas::OnAttach() {
    RectTransform* frame = Object().Get<RectTransform>();
    (frame ? *frame : Object().Add<RectTransform>()).size = Screen::CanvasSize();
    const GameObject* parent = Object().Parent();
    // Inside another canvas the scale is 1, since the outer one already shrinks it.
    Object().SetLocalScale(parent && parent->GetInParents<Canvas>() ? 1 : 1 / kPixelsPerUnit);
}

void Canvas::OnEnable() {
    Canvases::Get().Add(*this);
    // Without this it would stand at its old place until `Canvases` next ticks.
    FaceCamera();
}

void Canvas::OnDisable() {
    Canvases::Get().Remove(*this);
}
