/*
 * Lets a collider through to OnReached only if it has the Sensor tag and Accepts agrees about the
 * hero.
 */
#include "player/SensorTrigger.h"

#include "core/DataString.h"
#include "engine/physics/Collider.h"
#include "player/hero/PlayerPlatformerController.h"

bool SensorTrigger::Accepts(const PlayerPlatformerController& player) const {
    return !player.dead;
}

void SensorTrigger::OnTriggerEnter(Collider& other) {
    if (other.HasTag(DataString::Sensor) && Accepts(Hero())) OnReached(Hero());
}
