/*
 * Takes the brick from the first touch through cracking to its break. `check` is set before Break
 * first waits, so further touches start no second routine, and OnEnable undoes what Break changed.
 */
#include "player/bricks/BrickGlass.h"

#include "core/DataString.h"
#include "core/kit/YielderScript.h"
#include "core/level/GameController.h"
#include "core/sound/SoundManager.h"

void BrickGlass::OnEnable() {
    collision->OnCollision = {this, &BrickGlass::OnCollision};
    col1->SetEnabled(true);
    sklanm->ClearTracks();
    SetCracked(false);
}

void BrickGlass::SetCracked(bool cracked) {
    check = cracked;
    skeletonView->SetActive(cracked);
    icon->SetActive(!cracked);
}

void BrickGlass::OnCollision(Collider& other) {
    if (other.HasTag(DataString::Sensor) && !check) StartRoutine(Break());
}

Routine BrickGlass::Break() {
    SetCracked(true);
    sklanm->Loop(crack);
    GameController::instance->PlatformDead(Object());
    co_await YielderScript::GetTime(cooldown);
    // Off before the break animation, so the brick stops being solid as it starts to burst.
    col1->SetEnabled(false);
    PlaySound(&SoundManager::BrickGlassBroken);
    co_await sklanm->PlayOnce(action);
    SetActive(false);
}
