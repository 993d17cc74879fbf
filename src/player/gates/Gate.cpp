/*
 * Takes the way the hero will face from the checkpoint's scale once at the start, then, when he
 * reaches the gate, sends him walking out and asks for the next wave.
 */
#include "player/gates/Gate.h"

#include "core/level/GameController.h"
#include "player/hero/PlayerPlatformerController.h"

void Gate::Start() {
    face = checkPoint->LocalScale().x <= 0;
}

void Gate::OnReached(PlayerPlatformerController& player) {
    checkPoint->SetActive(true);
    player.Win(Position().x, true, face);
    GameController::instance->GetWave(wave, *checkPoint);
}
