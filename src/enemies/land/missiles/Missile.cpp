#include "enemies/land/missiles/Missile.h"

#include "core/DataString.h"
#include "core/level/GameController.h"
#include "core/sound/SoundManager.h"
#include "player/hero/PlayerPlatformerController.h"

void Missile::OnEnable() {
    defaultX = Position().x;
}

void Missile::Spin(float degreesPerSecond) const {
    Object().SetLocalRotation(std::fmod(
        Object().LocalRotation() - Heading() * degreesPerSecond * GameController::deltaTime, 360.f));
}

void Missile::OnTriggerEnter(Collider& other) {
    if (other.HasTag(DataString::PLAYER)) {
        if (!Hero().Invincible()) Hero().addDamage(defaultX);
    } else if (other.HasTag(DataString::FootPlayer)) {
        // His feet reach out past his body, so they meet first whatever comes from the side. Unless he comes
        // down on it, his body decides.
        if (!Hero().ComingDown()) return;
        OnStomped();
    } else if (!other.HasTag(DataString::Ground) && !other.HasTag(DataString::BulletPlayer)) {
        return;
    }
    PlaySound(BreakSound());
    SetActive(false);
}
