/*
 * Adds a constant to a 64-bit state and scrambles the result into random bits, which the two
 * ranges and the point in a circle are made from.
 */
#include "engine/base/Random.h"

#include "engine/Engine.h"

Random& Random::Play() {
    return Engine::Current().playRandom;
}
Random& Random::Decor() {
    return Engine::Current().decorRandom;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Works in 64 bits because `max - min` may not fit an int.
    return int(min + int64_t(Next() % uint64_t(int64_t(max) - min)));
}

float Random::Range(float min, float max) {
    constexpr int kFloatBits = 24;
    return Lerp(min, max, float(Next() >> (64 - kFloatBits)) / float(1 << kFloatBits));
}

Vec2 Random::InsideUnitCircle() {
    // Without the root, points would crowd at the centre: radius 0.5 encloses a quarter of the
    // area and now takes a quarter of the draws.
    const float radius = std::sqrt(Range(0.f, 1.f));
    return Vec2{radius, 0}.Rotated(Range(0.f, 360.f));
}

// SplitMix64.
uint64_t Random::Next() {
    uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}
