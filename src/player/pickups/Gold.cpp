/*
 * Connects the coin's two ways of being taken. A touch starts the flight to the HUD directly,
 * while the sensor only wakes `autoCollect`, which then waits for the hero to have a magnet.
 * Either way CallBack runs as the flight starts, and the gold is added on arrival.
 */
#include "player/pickups/Gold.h"

#include "core/pools/ObjectPoolerManager.h"
#include "core/sound/SoundManager.h"
#include "engine/physics/Collider.h"
#include "player/Relays.h"
#include "player/pickups/AutoCollect.h"

void Gold::Start() {
    if (!autoCollect) autoCollect = Object().Get<AutoCollect>();
    if (!box) box = collision->Object().Get<Collider>();
    autoCollect->SetCoin({this, &Gold::CallBack});
    collision->OnCollision = {this, &Gold::OnTriggerEnter};
    sensor->OnCollision = {this, [this] { autoCollect->SetEnabled(true); }};
    sensor->ExitCollision = {this, [this] { autoCollect->SetEnabled(false); }};
    sensor->SetActive(true);
}

void Gold::OnReached(PlayerPlatformerController&) {
    ObjectPoolerManager::Instance->effectCoinPooler->Spawn(Position());
    PlaySound(&SoundManager::CollectCoin);
    autoCollect->Active();
}

void Gold::CallBack() {
    // With the box off, a coin flying towards the hero does not count as touched when it gets to
    // him.
    box->SetEnabled(false);
    sensor->SetActive(false);
}
