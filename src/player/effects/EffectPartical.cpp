/*
 * Plays a group of particle systems until a time-out or a fade ends it. Fading overwrites the
 * alpha of the start colours, so Awake keeps copies and EndFades restores them.
 */
#include "player/effects/EffectPartical.h"

#include "engine/tween/Tweens.h"

void EffectPartical::Awake() {
    for (const auto& system : par) startColors.push_back(system->startColor);
}

void EffectPartical::OnEnable() {
    for (const auto& system : par) system->Play();
    // A time-out left from an earlier showing would cut this one short.
    CancelInvokes();
    if (!loop) Invoke(disableTime, {this, &EffectPartical::Off});
}

void EffectPartical::Show() {
    EndFades();
    SetActive(true);
}

void EffectPartical::Hide() {
    const auto fade = [this](float alpha) {
        for (const auto& system : par) system->startColor.a = alpha;
    };
    const auto finish = [this] {
        SetActive(false);
        EndFades();
    };
    Tweens::Value(*this, 1, 0, fadeTime, {this, fade}).OnComplete({this, finish});
}

void EffectPartical::Off() {
    destroy ? Object().Destroy() : SetActive(false);
}

void EffectPartical::EndFades() {
    Tweens::Kill(*this);
    // Pairs by index, so `par` must keep its order and length after Awake.
    for (size_t i = 0; i < startColors.size(); ++i) par[i]->startColor = startColors[i];
}
