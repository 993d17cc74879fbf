/*
 * Place notes the collider's radius, and Animation then repeats a wait, a warning, a swelling and
 * a shrinking until its routine is stopped. Swell only tweens the collider's circle, beside the
 * drawn animation.
 */
#include "enemies/sea/PorcupineFish.h"

#include "core/sound/SoundManager.h"
#include "engine/tween/Tweens.h"

void PorcupineFish::Place() {
    SeaEnemy::Place();
    // A shape 1 wide gives a radius of 0.5, which swells to 1.
    defaultRadius = body->GetShape().size.x / 2;
}

void PorcupineFish::Revive() {
    SeaEnemy::Revive();
    // A swelling that ran on would leave it hurting at twice its drawn size.
    Tweens::Kill(*this);
    body->SetShape(Shape::Circle(defaultRadius));
}

Routine PorcupineFish::Animation() {
    const float maxRadius = 2 * defaultRadius;
    while (true) {
        co_await Wait::Seconds(cooldown);
        co_await sklanm->PlayOnce(idle);
        PlaySound(*audioSource, &SoundManager::porcupineActive);
        Swell(defaultRadius, maxRadius, 0.3f);
        co_await sklanm->PlayOnce(active);
        // This is not awaited, so the shrinking and the next cooldown begin together with it.
        sklanm->PlayOnce(deAtive);
        Swell(maxRadius, defaultRadius, 0.15f);
    }
}

void PorcupineFish::Swell(float from, float to, float seconds) {
    Tweens::Value(*this, from, to, seconds,
                  {this, [this](float radius) { body->SetShape(Shape::Circle(radius)); }});
}
