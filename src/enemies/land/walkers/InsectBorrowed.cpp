/*
 * Takes a first shot as a stun by setting `dead` without calling Kill, so that a second one finds
 * it set and flings it off. An invincible hero's touch skips the stun.
 */
#include "enemies/land/walkers/InsectBorrowed.h"

#include "core/sound/SoundManager.h"
#include "player/hero/PlayerPlatformerController.h"

InsectBorrowed::InsectBorrowed() {
    kills = {Species::KillInsectBorrow, false};
    debounced = false;
    sink = 0.05f;
}

void InsectBorrowed::OnTouched() {
    Hero().Invincible() ? DeadFull(HeroOnRight()) : Walker::OnTouched();
}

void InsectBorrowed::DeadGun(bool fromRight) {
    // With no ground close under it, a single shot kills it.
    if (!CastDown(Position(), 0.2f, 0.5f)) return DeadFull(fromRight);
    if (dead) return Fling(fromRight);
    // Stunned: it counts as dead, but keeps its body.
    PlaySound(&SoundManager::EnemyDie);
    dead = true;
    sklanm->PlayOnce(die);
}

void InsectBorrowed::DeadFull(bool fromRight) {
    sklanm->PlayOnce(die);
    Fling(fromRight);
}

void InsectBorrowed::Fling(bool fromRight) {
    PlaySound(&SoundManager::EnemyDie);
    Kill();
    Throw(fromRight);
    CountKill();
}
