/*
 * Narrows contacts down to a living, vulnerable hero and hands addDamage the trap's x.
 */
#include "player/traps/TrapBase.h"

#include "core/DataString.h"
#include "player/hero/PlayerPlatformerController.h"

void TrapBase::OnCollision(Collider& other) {
    if (other.HasTag(DataString::PLAYER) && !Hero().dead && !Hero().Invincible())
        Hero().addDamage(Position().x);
}
