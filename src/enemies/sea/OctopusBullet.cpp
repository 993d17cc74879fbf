/*
 * Target turns, places and launches the bullet in one call, and a contact or leaving the view
 * switches it off again.
 */
#include "enemies/sea/OctopusBullet.h"

#include "core/sound/SoundManager.h"
#include "player/hero/PlayerPlatformerController.h"

void OctopusBullet::Target(Vec2 origin, Vec2 target) {
    const Vec2 way = (target - origin).Normalized();
    // It is drawn flying upward.
    Object().SetLocalRotation(way.Angle() - 90);
    SetPosition(origin);
    SetActive(true);
    rigidbody->SetVelocity(way * speed);
}

void OctopusBullet::OnTriggerEnter(Collider& other) {
    const bool hero = other.HasTag(DataString::PLAYER);
    if (hero || other.HasTag(DataString::Ground)) {
        PlaySound(&SoundManager::bulletEnemyWaterCollision);
    } else if (!other.HasTag(DataString::BulletPlayer)) {
        // It flies on through anything else.
        return;
    }
    // An invincible hero takes no damage, but still uses up the bullet.
    if (hero && !Hero().Invincible()) Hero().addDamage(Position().x);
    Disable();
}
