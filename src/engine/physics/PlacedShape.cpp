/*
 * Turns a shape and its object's transform into a Box2D circle or polygon whose corners are
 * already in world coordinates. That is why the calls to Box2D pass `kInPlace` as the transform.
 */
#include "engine/physics/PlacedShape.h"

#include <span>

PlacedShape PlacedShape::Circle(Vec2 centre, float radius) {
    PlacedShape placed;
    placed.round = true;
    placed.circle.m_p = ToBox2D(centre);
    placed.circle.m_radius = radius;
    placed.bounds = Rect{centre, centre}.Grown(radius);
    return placed;
}

void PlacedShape::Place(const Shape& shape, const Affine& world) {
    constexpr float kLeastArea = 1e-8f;
    // An object scaled to nothing would give a polygon without usable edges or normals, so a
    // circle replaces it. A circle takes the longer axis: radius 1 under a scale of (2, 3) becomes
    // 3.
    if (shape.kind == Shape::Kind::Circle || std::abs(world.Determinant()) < kLeastArea) {
        *this = Circle(world * shape.offset,
                       shape.size.x / 2 * std::max(world.xAxis.Length(), world.yAxis.Length()));
        return;
    }
    const Rect box = Rect::Around(shape.offset, shape.size);
    const Vec2 boxCorners[] = {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
    const auto corners = shape.kind == Shape::Kind::Box ? std::span<const Vec2>(boxCorners) : shape.corners;

    // Filled in by hand: Box2D's own setter would weld the corners of a small shape.
    round = false;
    polygon.m_radius = 0;
    // Box2D's arrays have a fixed size; corners beyond it are left out.
    polygon.m_count = std::min(int(corners.size()), b2_maxPolygonVertices);
    const std::span vertices(polygon.m_vertices, size_t(polygon.m_count));
    bounds = {world * corners[0], world * corners[0]};
    for (size_t i = 0; i < vertices.size(); ++i) {
        vertices[i] = ToBox2D(world * corners[i]);
        bounds = bounds.Including(FromBox2D(vertices[i]));
    }
    // Box2D wants corners counter-clockwise, and mirroring reverses them. As the shape is convex,
    // the turn at one corner tells the direction.
    if (b2Cross(vertices[1] - vertices[0], vertices[2] - vertices[1]) < 0) std::ranges::reverse(vertices);
    for (size_t i = 0; i < vertices.size(); ++i) {
        // The edge turned clockwise: (1, 0) along the bottom gives (0, -1), which points outwards
        // just because the corners run counter-clockwise.
        polygon.m_normals[i] = b2Cross(vertices[(i + 1) % vertices.size()] - vertices[i], 1.f);
        polygon.m_normals[i].Normalize();
    }
    polygon.m_centroid = ToBox2D(bounds.Centre());
}

bool PlacedShape::Overlaps(const PlacedShape& other) const {
    return bounds.Overlaps(other.bounds) && b2TestOverlap(&Get(), 0, &other.Get(), 0, kInPlace, kInPlace);
}
