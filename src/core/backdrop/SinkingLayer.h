// Lets a layer of the backdrop sink as the camera climbs, so that height has parallax too.
#pragma once

#include "engine/camera/FollowCamera.h"

/// Measures the climb from the bottom of the bounds of the `FollowCamera` that carries it.
class SinkingLayer : public Component {
public:
    /// However high the camera goes, the layer sinks less than `depth`.
    explicit SinkingLayer(float depth) : depth(depth) {}

private:
    void Start() override;
    void Update() override;

    float depth;
    Ref<FollowCamera> camera;
};
