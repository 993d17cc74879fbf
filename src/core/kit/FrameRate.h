// Two components for measuring speed: both lift the cap on drawing.
#pragma once

#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/ui/Text.h"

constexpr int kMeasuringFrameRate = 300;

/// Shows the smoothed frame rate in its object's text.
class CounterFPS : public Component {
    void Awake() override {
        text = Object().Get<Text>();
        Engine::Current().targetFrameRate = kMeasuringFrameRate;
    }
    void Update() override {
        constexpr float kSmoothing = 0.1f;
        deltaTime = Lerp(deltaTime, Time::Delta(Clock::Real), kSmoothing);
        if (text) text->text = std::to_string(int(std::ceil(1 / deltaTime)));
    }

    Ref<Text> text;
    float deltaTime = 0;
};

/// Silences the log.
class FixFPS : public Component {
    void Awake() override {
        Engine::Current().targetFrameRate = kMeasuringFrameRate;
        Log::SetEnabled(false);
    }
};
