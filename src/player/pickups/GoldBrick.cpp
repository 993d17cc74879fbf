/*
 * Plays the bounce each time the object is switched on, then adds the worth of one coin and
 * switches the object off again.
 */
#include "player/pickups/GoldBrick.h"

#include "core/kit/YielderScript.h"
#include "core/level/GameController.h"
#include "player/pickups/AutoCollect.h"

void GoldBrick::OnEnable() {
    StartRoutine(Pop());
}

Routine GoldBrick::Pop() {
    co_await Wait::EndOfFrame();
    sklanm->PlayOnce(bounce);
    co_await YielderScript::Wait1;
    GameController::instance->addGold(AutoCollect::kCoinValue);
    SetActive(false);
}
