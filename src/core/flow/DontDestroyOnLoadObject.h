// Keeps its object across scenes, unless another object bears the tag already.
#pragma once

#include "engine/Engine.h"
#include "engine/scene/Component.h"

class DontDestroyOnLoadObject : public Component {
public:
    std::string_view tag;

private:
    void Awake() override {
        if (Engine::Current().scenes.CountTagged(tag) > 1) Object().Destroy();
        Object().KeepAcrossScenes();
    }
};
