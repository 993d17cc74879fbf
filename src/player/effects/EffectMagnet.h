// Keeps drawing motes towards itself from all around.
#pragma once

#include "engine/scene/Component.h"

class EffectMagnet : public Component {
public:
    bool countTime = false;  ///< Waits `time` between motes; otherwise there is one every frame.
    float time = 0;
    float range = 3;

private:
    void OnEnable() override;
    Routine Attract();
};
