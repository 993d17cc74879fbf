#include "core/backdrop/SinkingLayer.h"

#include "engine/camera/Camera.h"

namespace {

/// The climb at which a layer has sunk half of its depth.
constexpr float kHalfwayClimb = 12;

}  // namespace

void SinkingLayer::Start() {
    camera = Object().GetInParents<FollowCamera>();
}

void SinkingLayer::Update() {
    if (!camera || !camera->confiner) return;
    const float climb = std::max(0.f, Camera::View().min.y - camera->confiner->min.y);
    Object().SetLocalPosition({0, -depth * climb / (climb + kHalfwayClimb)});
}
