// Casts and overlap tests, and the table of which layers meet.
#pragma once

#include <span>

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

/// A miss is false, with point (0, 0) and distance 0.
struct Hit {
    Collider* collider = nullptr;
    Vec2 point, normal;
    float distance = 0;

    explicit operator bool() const { return collider != nullptr; }
};

/// Casts see triggers too, and every move and switch made so far. One that starts inside a collider hits it
/// at the start, at distance 0.
namespace Physics {

constexpr Vec2 kGravity{0, -9.81f};

/// Lets `layer` meet each of `others`, as solids and as triggers. At first nothing meets anything.
void LetMeet(Layer layer, LayerMask others);

Hit Linecast(Vec2 from, Vec2 to, LayerMask mask);
Hit Raycast(Vec2 from, Vec2 direction, float distance, LayerMask mask);
Hit CircleCast(Vec2 from, float radius, Vec2 direction, float distance, LayerMask mask);
/// Sweeps a collider against the solid ones; fills `hits` nearest first and says how many there are.
int Cast(const Collider& collider, Vec2 direction, float distance, LayerMask mask, std::span<Hit> hits);
/// The oldest collider that touches the circle, or null.
Collider* OverlapCircle(Vec2 centre, float radius, LayerMask mask);

}  // namespace Physics
