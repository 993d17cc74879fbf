/*
 * Pushes the hero up when his feet enter the trigger, then plays the way back to idle; a `force`
 * of 15 gives AddJump 1.5.
 */
#include "player/mechanisms/Springs.h"

#include "core/DataString.h"
#include "core/sound/SoundManager.h"
#include "player/hero/PlayerPlatformerController.h"

void Springs::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(DataString::FootPlayer)) return;
    PlaySound(&SoundManager::SpringAction);
    sklanm->PlayOnce(spring);
    Hero().AddJump(force / 10);
    // Otherwise the routine of an earlier landing could switch to idle in the middle of this one.
    settling.Stop();
    settling = StartRoutine(Settle());
}

Routine Springs::Settle() {
    co_await sklanm->PlayOnce(back);
    sklanm->Loop(idle);
}
