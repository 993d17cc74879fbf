/*
 * Answers casts by asking the index for colliders near the path, testing each one's placed shape
 * exactly, and keeping the nearest hits. Lines use Box2D's ray cast, while circles and colliders
 * go through `Sweep`.
 */
#include "engine/physics/Physics.h"

#include <box2d/b2_distance.h>

#include "engine/physics/PhysicsWorld.h"

namespace {

ColliderIndex& Colliders() {
    return PhysicsWorld::Get().colliders;
}

/// Equal distances go to the older collider, so that the index's order never shows.
bool Nearer(const Hit& a, const Hit& b) {
    return a.distance != b.distance ? a.distance < b.distance : a.collider->Serial() < b.collider->Serial();
}

// A miss leaves `nearest` as it is, so callers can pass every result straight in.
void KeepNearer(Hit& nearest, const Hit& hit) {
    if (hit && (!nearest || Nearer(hit, nearest))) nearest = hit;
}

Hit Sweep(const PlacedShape& shape, Vec2 travel, Collider& target) {
    // Overlapping shapes have no single contact normal, so the reverse of the travel stands in.
    if (shape.Overlaps(target.Placed())) return {&target, shape.bounds.Centre(), -travel.Normalized(), 0};
    b2ShapeCastInput input;
    // The target is A and stands still, while the moving shape is B, so the normal points out of
    // the target. The output's lambda is a fraction of the travel: 0.25 of a travel of length 10
    // is a distance of 2.5.
    input.proxyA.Set(&target.Placed().Get(), 0);
    input.proxyB.Set(&shape.Get(), 0);
    input.transformA = input.transformB = kInPlace;
    input.translationB = ToBox2D(travel);
    b2ShapeCastOutput output;
    if (b2ShapeCast(&output, &input)) {
        return {&target, FromBox2D(output.point), FromBox2D(output.normal), output.lambda * travel.Length()};
    }
    // Box2D reports nothing for shapes that start within its skin of each other.
    b2DistanceInput apart{input.proxyA, input.proxyB, kInPlace, kInPlace, true};
    b2SimplexCache cache{};
    b2DistanceOutput gap;
    b2Distance(&gap, &cache, &apart);
    const Vec2 normal = FromBox2D(gap.pointB - gap.pointA).Normalized();
    // The gap may be up to one skin for each of the two shapes. The normal points from the target
    // to the shape, so a travel that leads away or slides along the surface is a miss; otherwise a
    // shape resting on a floor would be blocked by it when moving sideways.
    if (gap.distance > 2 * b2_polygonRadius || Dot(normal, travel.Normalized()) > -1e-3f) return {};
    return {&target, FromBox2D(gap.pointA), normal, 0};
}

// Bounds from (0, 0) to (1, 1) with travel (3, 0) cover (0, 0) to (4, 1), plus the margin within
// which `Sweep` still reports a touch.
Rect Swept(const Rect& bounds, Vec2 travel) {
    return bounds.Including(bounds.min + travel).Including(bounds.max + travel).Grown(2 * b2_polygonRadius);
}

}  // namespace

void Physics::LetMeet(Layer layer, LayerMask others) {
    Colliders().LetMeet(layer, others);
}

Hit Physics::Linecast(Vec2 from, Vec2 to, LayerMask mask) {
    Hit nearest;
    Colliders().Query(Rect{from, from}.Including(to), mask, [&](Collider& collider) {
        b2RayCastOutput output;
        // Box2D reports no hit for a ray that starts inside a shape, so this case is answered
        // first.
        if (collider.Placed().Contains(from)) {
            KeepNearer(nearest, {&collider, from, (from - to).Normalized(), 0});
        } else if (collider.Placed().Get().RayCast(&output, {ToBox2D(from), ToBox2D(to), 1}, kInPlace, 0)) {
            KeepNearer(nearest, {&collider, Lerp(from, to, output.fraction), FromBox2D(output.normal),
                                 Distance(from, to) * output.fraction});
        }
    });
    return nearest;
}

Hit Physics::Raycast(Vec2 from, Vec2 direction, float distance, LayerMask mask) {
    return Linecast(from, from + direction.Normalized() * distance, mask);
}

Hit Physics::CircleCast(Vec2 from, float radius, Vec2 direction, float distance, LayerMask mask) {
    const PlacedShape circle = PlacedShape::Circle(from, radius);
    const Vec2 travel = direction.Normalized() * distance;
    Hit nearest;
    Colliders().Query(Swept(circle.bounds, travel), mask,
                      [&](Collider& collider) { KeepNearer(nearest, Sweep(circle, travel, collider)); });
    return nearest;
}

int Physics::Cast(const Collider& collider, Vec2 direction, float distance, LayerMask mask,
                  std::span<Hit> hits) {
    const Vec2 travel = direction.Normalized() * distance;
    size_t count = 0;
    Colliders().Query(Swept(collider.Bounds(), travel), mask, [&](Collider& other) {
        if (&other == &collider || other.IsTrigger()) return;
        Hit hit = Sweep(collider.Placed(), travel, other);
        if (!hit) return;
        // Insertion into a sorted list: after a swap, `hit` carries the displaced one onwards.
        // With 1, 4 and 6 kept, a new 2 gives 1, 2, 4, and the 6 is appended if there is room or
        // dropped if not.
        for (Hit& kept : hits.first(count)) {
            if (Nearer(hit, kept)) std::swap(hit, kept);
        }
        if (count < hits.size()) hits[count++] = hit;
    });
    return int(count);
}

Collider* Physics::OverlapCircle(Vec2 centre, float radius, LayerMask mask) {
    // Without travel, whatever touches is hit at distance 0, so the tie rule in `Nearer` picks the
    // oldest.
    return CircleCast(centre, radius, {}, 0, mask).collider;
}
