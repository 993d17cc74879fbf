/*
 * Attack switches the zone off and sets the timer, and Act switches it on when that runs out.
 */
#include "enemies/sea/Octopus.h"

#include "core/level/GameController.h"

void Octopus::Attack() {
    box->SetActive(false);
    timer = cooldown;
    FaceTowards(AimPoint().x);
    AnimAttack();
}

void Octopus::Act() {
    if (!box->Object().ActiveSelf() && (timer -= GameController::deltaTime) <= 0) box->SetActive(true);
}
