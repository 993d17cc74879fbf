/*
 * Switches each pickup off as it is granted, so it is spent in one touch; the hero's own add
 * methods do the rest, and only the boomerangs bring a sound and an effect here.
 */
#include "player/pickups/Items.h"

#include "core/pools/ObjectPoolerManager.h"
#include "core/sound/SoundManager.h"

void ItemBumerang::OnReached(PlayerPlatformerController& player) {
    PlaySound(&SoundManager::CollectBoomerang);
    ObjectPoolerManager::Instance->effectCollectBumerangPooler->Spawn(Position());
    player.addBumerang(count);
    SetActive(false);
}

void Buff::OnReached(PlayerPlatformerController& player) {
    SetActive(false);
    player.addBuff(sort);
}

void Alive::OnReached(PlayerPlatformerController& player) {
    SetActive(false);
    player.addAlive();
}

void Heart::OnReached(PlayerPlatformerController& player) {
    SetActive(false);
    player.addHealth();
}
