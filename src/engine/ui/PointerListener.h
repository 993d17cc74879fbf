// What a component implements, beside `Component`, to hear of fingers.
#pragma once

#include "engine/base/Math.h"

struct PointerEvent {
    int finger = 0;
    Vec2 pixel;  ///< From the top left of the screen.
    Vec2 delta;  ///< Pixels since the finger's last event.
};

/// A touch goes to the live listeners of the touched graphic's object, or of its nearest ancestor that has
/// any. That object hears the release too, wherever the finger is by then.
class PointerListener {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Released over the object that was pressed, without having become an ancestor's drag.
    virtual void OnPointerClick(const PointerEvent&) {}
    /// A finger that is down has slid onto the object. A press is no enter, so that a second finger does not
    /// pass for a slide.
    virtual void OnPointerEnter(const PointerEvent&) {}

protected:
    ~PointerListener() = default;
};

/// Found in the same way, once the finger has moved a little. If that is another object than the pressed one,
/// the pressed one is released without a click.
class DragListener {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragListener() = default;
};
