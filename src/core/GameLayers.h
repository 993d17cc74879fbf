// The game's collision layers, and which of them meet.
#pragma once

#include "engine/physics/Layers.h"

namespace Layers {

constexpr Layer kGround{0};     ///< Terrain, bricks and platforms: whatever can be stood on.
constexpr Layer kBounds{1};     ///< The unseen walls around a wave, which stop only the hero.
constexpr Layer kHero{2};       ///< The hero's solid box.
constexpr Layer kHeroBody{3};   ///< "Player"
constexpr Layer kHeroLimbs{4};  ///< "FootPlayer" and "HeadPlayer"
constexpr Layer kSensor{5};     ///< "Sensor"
constexpr Layer kBoomerang{6};  ///< "BulletPlayer"
constexpr Layer kZone{7};       ///< Meets the sensor alone: pickups, gates, wake zones, standing zones.
constexpr Layer kTouch{8};      ///< Meets the hero's body, limbs and boomerang: heads, traps, flags, springs.
constexpr Layer kEnemy{9};      ///< Bodies, which meet the hero's body and boomerang, and each other.
constexpr Layer kProjectile{10};  ///< Meets what `kTouch` does, and also ground and enemies.

void SetUp();

}  // namespace Layers
