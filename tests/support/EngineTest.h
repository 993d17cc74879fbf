// A fixture with a running engine and an empty scene.
#pragma once

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/scene/Component.h"

class EngineTest : public testing::Test {
protected:
    GameObject& Root() const { return engine.scenes.Root(); }
    void Step(int ticks = 1) {
        for (int i = 0; i < ticks; ++i) engine.Tick();
    }

    Engine engine;
};
