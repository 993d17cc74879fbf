/*
 * Builds each kind of tween from two functions, one that reads the start value and one that writes
 * a value. `Start` wraps them in a `TweenState` and puts it in the `TweenSystem`, which runs it
 * from its tick; `Towards` adds interpolation to a fixed end value. The functions hold plain
 * references to the object or renderer, so that same object must be the tween's target: its death
 * is what stops them from being called.
 */
#include "engine/tween/Tweens.h"

#include "engine/tween/TweenState.h"

namespace {

/// `read` gives the start value, and `write` takes that and the eased progress.
template <class Read, class Write>
Tween Start(const Tracked& target, float seconds, Read read, Write write) {
    struct State final : TweenState {
        State(const Tracked& target, float seconds, Read read, Write write)
            : TweenState(target, seconds), read(read), write(std::move(write)) {}
        // Runs after the delay, so the start is where the object is by then, not where it was when
        // the tween was made.
        void Begin() override { from = read(); }
        void Apply(float eased) override { write(from, eased); }

        Read read;
        Write write;
        std::invoke_result_t<Read> from{};
    };
    auto& tweens = Engine::The<TweenSystem>().tweens;
    return Tween(*tweens.emplace_back(std::make_unique<State>(target, seconds, read, std::move(write))));
}

template <class T, class Read, class Set>
Tween Towards(const Tracked& target, T to, float seconds, Read read, Set set) {
    // At 1 the target itself is written, so no rounding of `Lerp` is left in the final value.
    return Start(target, seconds, read, [=](T from, float t) { set(t == 1 ? to : Lerp(from, to, t)); });
}

// Finds the point at `share` of the whole length. From (0, 0) through (3, 0) and (3, 4) the length
// is 7; a share of 0.5 leaves 3.5, the first leg takes 3, and 0.5 of the second leg's 4 gives (3,
// 0.5).
Vec2 AlongPath(Vec2 start, const std::vector<Vec2>& waypoints, bool closed, float share) {
    const size_t legs = waypoints.size() + (closed ? 1 : 0);
    // Point 0 is the start, and so is the one after the last waypoint, which makes the closing
    // leg.
    const auto point = [&](size_t i) { return i == 0 || i > waypoints.size() ? start : waypoints[i - 1]; };
    float remaining = 0;
    for (size_t i = 0; i < legs; ++i) remaining += Distance(point(i), point(i + 1)) * share;
    // A share of 1 or more goes straight to the last point, so an overshooting ease stops there.
    for (size_t i = 0; i < legs && share < 1; ++i) {
        const float length = Distance(point(i), point(i + 1));
        // The strict comparison passes over legs of length zero, which would otherwise divide by
        // zero.
        if (remaining < length) return Lerp(point(i), point(i + 1), remaining / length);
        remaining -= length;
    }
    return point(legs);
}

}  // namespace

Tween Tweens::Move(GameObject& object, Vec2 world, float seconds) {
    return Towards(
        object, world, seconds, [&] { return object.Position(); }, [&](Vec2 p) { object.SetPosition(p); });
}

Tween Tweens::MoveX(GameObject& object, float worldX, float seconds) {
    return Towards(
        object, worldX, seconds, [&] { return object.Position().x; },
        [&](float x) {
            // The other coordinate is read afresh on each step, so a `MoveY` or anything else can
            // move the object at the same time.
            object.SetPosition({x, object.Position().y});
        });
}

Tween Tweens::MoveY(GameObject& object, float worldY, float seconds) {
    return Towards(
        object, worldY, seconds, [&] { return object.Position().y; },
        [&](float y) {
            object.SetPosition({object.Position().x, y});
        });
}

Tween Tweens::LocalMove(GameObject& object, Vec2 local, float seconds) {
    return Towards(
        object, local, seconds, [&] { return object.LocalPosition(); },
        [&](Vec2 p) { object.SetLocalPosition(p); });
}

Tween Tweens::LocalMoveX(GameObject& object, float localX, float seconds) {
    return Towards(
        object, localX, seconds, [&] { return object.LocalPosition().x; },
        [&](float x) {
            object.SetLocalPosition({x, object.LocalPosition().y});
        });
}

Tween Tweens::LocalMoveY(GameObject& object, float localY, float seconds) {
    return Towards(
        object, localY, seconds, [&] { return object.LocalPosition().y; },
        [&](float y) {
            object.SetLocalPosition({object.LocalPosition().x, y});
        });
}

Tween Tweens::Scale(GameObject& object, Vec2 scale, float seconds) {
    return Towards(
        object, scale, seconds, [&] { return object.LocalScale(); },
        [&](Vec2 s) { object.SetLocalScale(s); });
}

Tween Tweens::Scale(GameObject& object, float scale, float seconds) {
    return Scale(object, Vec2{scale, scale}, seconds);
}

Tween Tweens::Rotate(GameObject& object, float degrees, float seconds) {
    // The start is rewritten to lie within 180 degrees of the target. From 350 to 10 the remainder
    // of 340 is -20, so the turn runs from -10 to 10.
    return Towards(
        object, degrees, seconds,
        [&object, degrees] { return degrees + std::remainder(object.LocalRotation() - degrees, 360.f); },
        [&](float angle) { object.SetLocalRotation(angle); });
}

Tween Tweens::RotateBy(GameObject& object, float degrees, float seconds) {
    // Progress is applied to the angle itself, with no wrapping: 720 degrees makes two full turns.
    return Start(
        object, seconds, [&] { return object.LocalRotation(); },
        [&object, degrees](float from, float t) { object.SetLocalRotation(from + degrees * t); });
}

// The tween outlives this call, so it takes the waypoints over.
Tween Tweens::Path(GameObject& object, std::vector<Vec2> waypoints, bool closed, float seconds) {
    return Start(
        object, seconds, [&] { return object.Position(); },
        [&object, waypoints = std::move(waypoints), closed](Vec2 from, float t) {
            object.SetPosition(AlongPath(from, waypoints, closed, t));
        });
}

Tween Tweens::Fade(Renderer& renderer, float alpha, float seconds) {
    return Towards(
        renderer, alpha, seconds, [&] { return renderer.color.a; }, [&](float a) { renderer.color.a = a; });
}

// Alpha is part of the color, so this contends with a `Fade` on the same renderer.
Tween Tweens::Tint(Renderer& renderer, Color color, float seconds) {
    return Towards(
        renderer, color, seconds, [&] { return renderer.color; }, [&](Color c) { renderer.color = c; });
}

Tween Tweens::Value(const Tracked& owner, float from, float to, float seconds, Callback<float> apply) {
    return Towards(
        owner, to, seconds, [from] { return from; }, std::move(apply));
}

void Tweens::Kill(const Tracked& target) {
    // Only marks them; the next `TweenSystem::Tick` erases them. Completion callbacks do not run,
    // and tweens on an object's renderers go on, as their target is the renderer.
    for (const auto& tween : Engine::The<TweenSystem>().tweens)
        tween->killed |= tween->target.Get() == &target;
}
