/*
 * Plays its clip once per use, then switches itself off.
 */
#include "bosses/props/Thunder.h"

#include "core/DataString.h"
#include "player/hero/PlayerPlatformerController.h"

void Thunder::OnEnable() {
    check = false;
    sklanm->PlayOnce(action).OnComplete({this, [this] { SetActive(false); }});
}

void Thunder::OnTriggerEnter(Collider& other) {
    // The tag is tested first, so other colliders do not use up the one hit.
    if (other.HasTag(DataString::PLAYER) && !std::exchange(check, true)) Hero().addDamage(Position().x);
}
