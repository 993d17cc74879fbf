/*
 * Tells the physics which layers may meet, listing each pair once, under one of its two layers.
 */
#include "core/GameLayers.h"

#include "engine/physics/Physics.h"

void Layers::SetUp() {
    Physics::LetMeet(kHero, kGround | kBounds);
    Physics::LetMeet(kBoomerang, kGround);
    Physics::LetMeet(kZone, kSensor);
    Physics::LetMeet(kTouch, kHeroBody | kHeroLimbs | kBoomerang);
    Physics::LetMeet(kEnemy, kHeroBody | kBoomerang | kEnemy);
    Physics::LetMeet(kProjectile, kHeroBody | kHeroLimbs | kBoomerang | kGround | kEnemy);
}
