// What every enemy's object is made of.
#pragma once

#include "enemies/land/walkers/Walker.h"
#include "scenes/level/file/Placement.h"

struct EnemyBuild {
    std::string_view rig;
    Vec2 size;  ///< Of the body, which stands on the object's position.
    bool stompable = true;
    bool sleeps = true;  ///< Until the hero comes near.
};

/// The rig, the body, the shapes and the wake zone.
void WireEnemy(Enemy& enemy, const EnemyBuild& build);

template <class T>
T& AddEnemy(GameObject& object, const EnemyBuild& build) {
    T& enemy = object.Add<T>();
    WireEnemy(enemy, build);
    return enemy;
}

constexpr Kind EnemyKind(std::string_view name, void (*build)(GameObject&, Placement&)) {
    return {.name = name, .build = build, .container = Kind::Container::Enemies};
}

/// Reads `onPlatform`, which puts the walker on the platform in the cell below; otherwise it needs ground.
void SeatWalker(Walker& walker, Placement& placement);
/// Reads `limited` and its marker.
void ReadPatrol(Walker& walker, Placement& placement);
/// A wait, which may be of no length.
float ReadSeconds(Placement& placement, std::string_view key, float fallback);
