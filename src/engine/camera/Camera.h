// The eye of a scene: the view is centred on its object.
#pragma once

#include "engine/scene/Component.h"

class Camera : public Component {
public:
    /// The newest live camera, or empty; without one the view is centred on the origin.
    static Ref<Camera> Main();
    /// What the main camera sees of the world.
    static Rect View();
    /// `pixel` counts from the top left.
    static Vec2 ScreenToWorld(Vec2 pixel);
    static Vec2 WorldToScreen(Vec2 world);

    Color background = kBlack;

private:
    void OnEnable() override;
    void OnDisable() override;
};
