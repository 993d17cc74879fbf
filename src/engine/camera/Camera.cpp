/*
 * Lists enabled cameras in the order they were enabled and converts between pixels and world units
 * through the view of the last one.
 */
#include "engine/camera/Camera.h"

#include "engine/camera/Screen.h"

namespace {

struct LiveCameras : System {
    std::vector<Camera*> cameras;
};

}  // namespace

Ref<Camera> Camera::Main() {
    const auto& cameras = Engine::The<LiveCameras>().cameras;
    return cameras.empty() ? nullptr : cameras.back();
}

Rect Camera::View() {
    const Ref<Camera> main = Main();
    return Rect::Around(main ? main->Position() : Vec2{}, Screen::ViewSize());
}

Vec2 Camera::ScreenToWorld(Vec2 pixel) {
    const Rect view = View();
    // Pixels count down from the top and world y goes up, hence `max.y` and the minus. On a screen
    // 1920 pixels wide, a pixel is 0.01 units.
    return Vec2{view.min.x, view.max.y} + Vec2{pixel.x, -pixel.y} * (Screen::kViewWidth / Screen::Pixels().x);
}

Vec2 Camera::WorldToScreen(Vec2 world) {
    const Rect view = View();
    return Vec2{world.x - view.min.x, view.max.y - world.y} * (Screen::Pixels().x / Screen::kViewWidth);
}

void Camera::OnEnable() {
    Engine::The<LiveCameras>().cameras.push_back(this);
}

void Camera::OnDisable() {
    // Takes it out wherever it stands, so the camera enabled before it becomes the main one if it
    // was last.
    std::erase(Engine::The<LiveCameras>().cameras, this);
}
