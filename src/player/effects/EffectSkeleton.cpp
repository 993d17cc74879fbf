#include "player/effects/EffectSkeleton.h"

void EffectSkeleton::OnEnable() {
    StartRoutine(Play());
}

Routine EffectSkeleton::Play() {
    co_await Wait::EndOfFrame();  // By then whoever took it from the pool has placed it.
    sklanm->SetEnabled(true);
    co_await sklanm->PlayOnce(action);
    sklanm->SetEnabled(false);
    SetActive(false);
}
