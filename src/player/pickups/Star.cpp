/*
 * Sends a touched star to the HUD, where AutoCollect counts it on arrival; the box goes off first,
 * so it is taken once.
 */
#include "player/pickups/Star.h"

#include "core/pools/ObjectPoolerManager.h"
#include "core/sound/SoundManager.h"
#include "engine/physics/Collider.h"
#include "player/pickups/AutoCollect.h"

void Star::Start() {
    if (!autoCollect) autoCollect = Object().Get<AutoCollect>();
    if (!box) box = Object().Get<Collider>();
    // Has to run before the component is enabled, or its Update would wait for a magnet as a coin
    // does.
    autoCollect->SetStar();
}

void Star::OnReached(PlayerPlatformerController&) {
    PlaySound(&SoundManager::CollectStar);
    ObjectPoolerManager::Instance->effectStarPooler->Spawn(Position());
    box->SetEnabled(false);
    autoCollect->SetEnabled(true);
}
