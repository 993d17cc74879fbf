/*
 * Finds the objects under a finger and turns its press, moves and release into pointer and drag
 * events. The listeners are chosen at the press: one object for the click and one for the drag,
 * which may differ. `Press` comes first, then moves, then one `Release`.
 */
#include "engine/input/Finger.h"

#include "engine/camera/Screen.h"
#include "engine/ui/Canvases.h"

namespace {

/// Canvas units that a finger may wander and still be tapping.
constexpr float kDragThreshold = 16;

template <class Listener>
Listener* AsLive(Component& component) {
    return component.Live() ? dynamic_cast<Listener*>(&component) : nullptr;
}

template <class Listener>
GameObject* NearestWith(const Graphic* touched) {
    // Climbs from the graphic through its parents, so a touch on a label reaches the button around
    // it. Components that are not live do not count.
    for (GameObject* object = touched ? &touched->Object() : nullptr; object; object = object->Parent()) {
        if (std::ranges::any_of(object->Components(),
                                [](const auto& each) { return AsLive<Listener>(*each); }))
            return object;
    }
    return nullptr;
}

template <class Listener>
void Tell(Ref<GameObject> object, void (Listener::*handler)(const PointerEvent&), const PointerEvent& event) {
    // The handle and the component count are checked anew each round, because a handler may
    // destroy the object or change its components.
    for (size_t i = 0; object && i < object->Components().size(); ++i) {
        if (Listener* listener = AsLive<Listener>(*object->Components()[i])) (listener->*handler)(event);
    }
}

}  // namespace

GameObject* Finger::ListenerAt(Vec2 pixel) {
    return ListenerOf(Canvases::Get().GraphicAt(pixel));
}

GameObject* Finger::ListenerOf(const Graphic* touched) {
    return NearestWith<PointerListener>(touched);
}

void Finger::Press() {
    const Graphic* touched = Canvases::Get().GraphicAt(event.pixel);
    pressed = hovered = NearestWith<PointerListener>(touched);
    draggable = NearestWith<DragListener>(touched);
    Tell(pressed, &PointerListener::OnPointerDown, event);
}

void Finger::MoveTo(Vec2 pixel) {
    if (pixel == event.pixel) return;
    event.delta = pixel - event.pixel;
    event.pixel = pixel;
    // Measured in canvas units, so the feel does not depend on resolution: on a screen 960 pixels
    // wide, the drag begins beyond 8 pixels.
    if (draggable && !dragging &&
        Distance(start, pixel) * Screen::kCanvasWidth / Screen::Pixels().x > kDragThreshold)
        BeginDrag();
    // The move that begins a drag also gets here, so `OnBeginDrag` is followed by `OnDrag` with
    // the same event.
    if (dragging) return Tell(draggable, &DragListener::OnDrag, event);
    const Ref<GameObject> under = ListenerAt(pixel);
    // `hovered` is updated even when nothing is under the finger, so coming back to an object
    // counts as entering it again.
    if (std::exchange(hovered, under) != under) Tell(under, &PointerListener::OnPointerEnter, event);
}

void Finger::BeginDrag() {
    dragging = true;
    // The moves below the threshold were not told to the drag listener, so the first delta covers
    // the whole way from the press.
    event.delta = event.pixel - start;
    // Another object that was pressed is let go here and forgotten, so the release brings it
    // neither a second up nor a click. If the same object takes both, it keeps its press.
    if (pressed != draggable) Tell(std::exchange(pressed, nullptr), &PointerListener::OnPointerUp, event);
    Tell(draggable, &DragListener::OnBeginDrag, event);
}

void Finger::Release() {
    event.delta = {};
    // Decided before `OnPointerUp`, whose handler may change what lies under the finger.
    const bool clicked = pressed && ListenerAt(event.pixel) == pressed.Get();
    Tell(pressed, &PointerListener::OnPointerUp, event);
    if (clicked) Tell(pressed, &PointerListener::OnPointerClick, event);
    if (dragging) Tell(draggable, &DragListener::OnEndDrag, event);
}
