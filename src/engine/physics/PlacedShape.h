// A collider's shape in world coordinates, as Box2D wants it.
#pragma once

#include <box2d/box2d.h>

#include "engine/physics/Collider.h"

inline b2Vec2 ToBox2D(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 FromBox2D(b2Vec2 v) {
    return {v.x, v.y};
}
inline b2AABB ToBox2D(const Rect& r) {
    return {ToBox2D(r.min), ToBox2D(r.max)};
}

inline const b2Transform kInPlace{b2Vec2(0, 0), b2Rot(0)};

struct PlacedShape {
    static PlacedShape Circle(Vec2 centre, float radius);

    void Place(const Shape& shape, const Affine& world);
    const b2Shape& Get() const { return round ? static_cast<const b2Shape&>(circle) : polygon; }
    bool Contains(Vec2 point) const { return Get().TestPoint(kInPlace, ToBox2D(point)); }
    bool Overlaps(const PlacedShape& other) const;

    bool round = false;
    b2CircleShape circle;
    b2PolygonShape polygon;  ///< Without Box2D's skin, so that what is seen is what is touched.
    Rect bounds;
};
