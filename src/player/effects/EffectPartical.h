// A group of particle systems that is shown, and then times out or is faded away.
#pragma once

#include <vector>

#include "engine/render/ParticleSystem.h"

class EffectPartical : public Component {
public:
    std::vector<Ref<ParticleSystem>> par;
    bool loop = false;     ///< Runs until it is hidden; otherwise it times out.
    bool destroy = false;  ///< The time-out destroys the object instead of switching it off.
    float disableTime = 1;
    float fadeTime = 0.5f;

    /// Also calls off a fade that is under way.
    void Show();
    void Hide();
    /// The time-out.
    void Off();

private:
    void Awake() override;
    void OnEnable() override;
    void EndFades();

    std::vector<Color> startColors;
};
