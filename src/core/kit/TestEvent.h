// A probe for the event table: logs "OK" whenever the event "Test" is raised.
#pragma once

#include "core/kit/Debug.h"
#include "core/kit/EventDispacher.h"
#include "engine/scene/Component.h"

class TestEvent : public Component {
    static constexpr char kEvent[] = "Test";

    void Start() override {
        handler = std::make_shared<Callback<>>(this, [this] { DEBUG::LogError(Object().name, "OK"); });
        EventDispacher<>::AddListener(kEvent, handler);
    }
    void OnDestroy() override { EventDispacher<>::RemoveListener(kEvent, handler); }

    EventDispacher<>::Handler handler;
};
