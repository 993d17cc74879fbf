/*
 * A routine started by OnEnable plays the animations in an endless round, while Show keeps the
 * hurting shape on the blade's bone, so timing and contact meet only in the rig.
 */
#include "player/traps/SawTrap.h"

#include "core/kit/YielderScript.h"

void SawTrap::OnEnable() {
    collision->OnCollision = {this, &SawTrap::OnCollision};
    if (timeScale > 0) sklanm->SetTimeScale(timeScale);
    // Hides the blade at once, so it stays down through the start delay.
    sklanm->PlayOnce(anim4);
    StartRoutine(Change());
}

Routine SawTrap::Change() {
    co_await YielderScript::EndFrame;
    if (startDelay > 0) co_await YielderScript::GetTime(startDelay);
    while (true) {
        co_await sklanm->PlayOnce(anim1);
        if (cooldown2 > 0) {
            co_await sklanm->PlayOnce(anim2);
            co_await YielderScript::GetTime(cooldown2);
        }
        co_await sklanm->PlayOnce(anim3);
        if (cooldown1 > 0) {
            co_await sklanm->PlayOnce(anim4);
            co_await YielderScript::GetTime(cooldown1);
        }
    }
}

void SawTrap::Show() {
    const Affine blade = sklanm->BoneWorld("lift");
    collision->SetPosition(blade.origin);
    // The length of the bone's x axis is its scale whatever its rotation: an axis of {0, 1.2}
    // gives 1.2.
    collision->Object().SetLocalScale(blade.xAxis.Length());
}
