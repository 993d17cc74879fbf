/*
 * Swaps the brick between whole and shattered through SetWhole, which flips colliders, icon,
 * debris and `action` together. Shatter does so before its first wait, so the colliders go at the
 * knock itself.
 */
#include "player/bricks/BrickGround.h"

#include "core/DataString.h"
#include "core/kit/YielderScript.h"
#include "core/level/GameController.h"
#include "core/sound/SoundManager.h"

void BrickGround::OnEnable() {
    collision->OnCollision = {this, &BrickGround::OnCollision};
    SetWhole(true);
}

void BrickGround::SetWhole(bool whole) const {
    col1->SetEnabled(whole);
    col2->SetEnabled(whole);
    icon->SetActive(whole);
    fx->SetActive(!whole);
    action->SetActive(!whole);
}

void BrickGround::OnCollision(Collider& other) {
    if (other.HasTag(DataString::HeadPlayer)) StartRoutine(Shatter());
}

Routine BrickGround::Shatter() {
    SetWhole(false);
    PlaySound(&SoundManager::BrickGroundBroken);
    GameController::instance->PlatformDead(Object());
    co_await YielderScript::GetTime(0.1f);
    action->SetActive(false);
    // Leaves the debris time to play before the whole object goes.
    co_await YielderScript::Wait1;
    SetActive(false);
}
