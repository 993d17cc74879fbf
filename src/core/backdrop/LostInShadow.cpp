/*
 * Reads `GameController::shadow` only when enabled, so a later change waits for the next enabling.
 */
#include "core/backdrop/LostInShadow.h"

#include "core/level/GameController.h"
#include "engine/render/ScrollingLayer.h"

void LostInShadow::OnEnable() {
    Object().Get<ScrollingLayer>()->SetEnabled(!GameController::shadow);
}
