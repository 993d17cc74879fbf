/*
 * Adds a timed attack to the patrol: the zone's relays set playercheck, and Act spawns a burr
 * whenever the timer is due.
 */
#include "enemies/land/creatures/Bat.h"

#include "core/level/GameController.h"
#include "core/pools/ObjectPoolerManager.h"
#include "player/hero/PlayerPlatformerController.h"

void Bat::Place() {
    Patroller::Place();
    collision->OnCollision = {this, [this] { playercheck = true; }};
    collision->ExitCollision = {this, &Bat::ExitCollision};
}

void Bat::ExitCollision() {
    playercheck = false;
    // The next entry starts a fresh count, so the first burr always comes a full cooldown after
    // the hero enters.
    timer.Disarm();
}

void Bat::Act() {
    if (Advance()) Face(!direction);
    if (!playercheck) return;
    if (timer.Due(cooldown)) Attack();
    if (Hero().dead) playercheck = false;
}

void Bat::Attack() const {
    ObjectPoolerManager::Instance->bulletBatPooler->Spawn(pos);
}

void Bat::Face(bool right) {
    direction = right;
    obj->SetLocalScale({-Heading(), 1});
}
