/*
 * A touch by the sensor starts an endless cycle that fades the sprite and switches the collider to
 * match. OnEnable puts back the solid, visible state that the cycle starts from.
 */
#include "player/platforms/PlatformFade.h"

#include "core/DataString.h"
#include "core/level/GameController.h"
#include "engine/tween/Tweens.h"

void PlatformFade::OnEnable() {
    collisionScript->OnCollision = {this, &PlatformFade::OnCollision};
    collisionScript->SetActive(true);
    spriteRenderer->color.a = 1;
    box->SetEnabled(true);
}

void PlatformFade::OnDisable() {
    if (spriteRenderer) Tweens::Kill(*spriteRenderer);
}

void PlatformFade::OnCollision(Collider& other) {
    if (!other.HasTag(DataString::Sensor)) return;
    // Off until the next OnEnable, so a second touch cannot start a second cycle beside the first.
    collisionScript->SetActive(false);
    GameController::instance->PlatformDead(Object());
    StartRoutine(Cycle());
}

Routine PlatformFade::Cycle() {
    for (bool solid = false;; solid = !solid) {
        // Easing in, it looks most like what it still is.
        co_await Tweens::Fade(*spriteRenderer, solid ? 1 : 0, fadeTime)
            .SetDelay(waitTime)
            .SetEase(Ease::InQuad);
        // Follows the finished fade: the platform still carries while it vanishes, and is solid
        // again only once fully drawn.
        box->SetEnabled(solid);
    }
}
