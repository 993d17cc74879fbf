/*
 * Shows the child platforms when the hero's sensor enters and hides them when it leaves, telling
 * the level each time.
 */
#include "player/platforms/GridPlatform.h"

#include "core/DataString.h"
#include "core/level/GameController.h"
#include "player/hero/PlayerPlatformerController.h"

void GridPlatform::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(DataString::Sensor)) return;
    GameController::instance->PlatformDead(Object());
    ShowPlatforms(true);
}

void GridPlatform::OnTriggerExit(Collider& other) {
    // When a dead hero leaves, the platforms stay shown and the object is not removed from the
    // level's record.
    if (!other.HasTag(DataString::Sensor) || Hero().dead) return;
    GameController::instance->PlatformRemove(Object());
    ShowPlatforms(false);
}

void GridPlatform::ShowPlatforms(bool shown) const {
    for (GameObject* platform : Object().Children()) platform->SetActive(shown);
}
