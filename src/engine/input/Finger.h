// One finger from its press to its release, and the objects that hear of it.
#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/PointerListener.h"

class Graphic;

class Finger {
public:
    Finger(int id, Vec2 pixel) : event{id, pixel}, start(pixel) {}

    /// The object that would hear a press at that pixel, or null.
    static GameObject* ListenerAt(Vec2 pixel);
    /// The object that would hear a press on that graphic, or null.
    static GameObject* ListenerOf(const Graphic* touched);

    int Id() const { return event.finger; }
    void Press();
    void MoveTo(Vec2 pixel);
    void Release();

private:
    void BeginDrag();

    PointerEvent event;
    Vec2 start;
    Ref<GameObject> pressed, hovered, draggable;
    bool dragging = false;
};
