// Vectors, rectangles, colours and the few formulas that the whole game shares.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kRadiansPerDegree = kPi / 180;

/// A point or direction. In the world and on canvases y points up.
struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(Vec2 v) const { return {x * v.x, y * v.y}; }
    constexpr Vec2 operator*(float f) const { return {x * f, y * f}; }
    constexpr Vec2 operator/(float f) const { return {x / f, y / f}; }
    constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
    constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
    constexpr bool operator==(const Vec2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    /// The zero vector stays zero.
    Vec2 Normalized() const {
        const float length = Length();
        return length > 1e-6f ? *this / length : Vec2{};
    }
    /// Degrees counter-clockwise from the x axis.
    float Angle() const { return std::atan2(y, x) / kRadiansPerDegree; }
    Vec2 Rotated(float degrees) const {
        const float c = std::cos(degrees * kRadiansPerDegree), s = std::sin(degrees * kRadiansPerDegree);
        return {x * c - y * s, x * s + y * c};
    }
};

constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

/// Not clamped: `t` outside 0..1 overshoots.
template <class T>
constexpr T Lerp(T from, T to, float t) {
    return from + (to - from) * t;
}

/// Goes at most `step` towards `target`, and lands on it exactly.
inline float MoveTowards(float value, float target, float step) {
    return std::abs(target - value) <= step ? target : value + std::copysign(step, target - value);
}
inline Vec2 MoveTowards(Vec2 value, Vec2 target, float step) {
    const float distance = Distance(value, target);
    return distance <= step || distance == 0 ? target : value + (target - value) * (step / distance);
}

/// An axis-aligned rectangle.
struct Rect {
    Vec2 min, max;

    static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }
    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Centre() const { return (min + max) / 2; }
    constexpr bool Contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    constexpr bool Overlaps(const Rect& r) const {
        return min.x <= r.max.x && r.min.x <= max.x && min.y <= r.max.y && r.min.y <= max.y;
    }
    constexpr Rect Grown(float margin) const {
        return {min - Vec2{margin, margin}, max + Vec2{margin, margin}};
    }
    constexpr Rect Including(Vec2 p) const {
        return {{std::min(min.x, p.x), std::min(min.y, p.y)}, {std::max(max.x, p.x), std::max(max.y, p.y)}};
    }
    /// What the two share; without size when that is nothing.
    constexpr Rect Within(const Rect& r) const {
        const Vec2 low{std::max(min.x, r.min.x), std::max(min.y, r.min.y)};
        return {low, {std::max(low.x, std::min(max.x, r.max.x)), std::max(low.y, std::min(max.y, r.max.y))}};
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// A 2D affine map: the images of the two axes and of the origin.
struct Affine {
    Vec2 xAxis{1, 0}, yAxis{0, 1}, origin;

    /// Scales, then turns counter-clockwise, then moves.
    static Affine From(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) {
        const Vec2 x = degrees == 0 ? Vec2{1, 0} : Vec2{1, 0}.Rotated(degrees);
        return {x * scale.x, Vec2{-x.y, x.x} * scale.y, position};
    }
    constexpr Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 operator*(Vec2 point) const { return Direction(point) + origin; }
    constexpr Affine operator*(const Affine& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), *this * inner.origin};
    }
    /// The bounds of the mapped rectangle.
    constexpr Rect operator*(const Rect& r) const {
        const Vec2 corner = *this * r.min;
        return Rect{corner, corner}
            .Including(*this * r.max)
            .Including(*this * Vec2{r.min.x, r.max.y})
            .Including(*this * Vec2{r.max.x, r.min.y});
    }
    /// Negative for a mirroring map.
    constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    /// A map that flattens the plane has no inverse; only its move is undone.
    constexpr Affine Inverse() const {
        const float d = Determinant();
        if (d == 0) return {.origin = -origin};
        Affine inverse{Vec2{yAxis.y, -xAxis.y} / d, Vec2{-yAxis.x, xAxis.x} / d, {}};
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }
    constexpr bool operator==(const Affine&) const = default;
};

/// Red, green, blue and straight alpha, each 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    constexpr bool operator==(const Color&) const = default;
};

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};
