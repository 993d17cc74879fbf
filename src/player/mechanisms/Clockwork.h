// Runs a machine that never stops, but only while it is near the view; on waking it makes up the time it
// slept.
#pragma once

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"

/// A renderer for the sake of the visibility events alone, so it needs an object of its own.
class Clockwork : public Renderer {
public:
    /// `reach` is the part of the world that the machine never leaves.
    explicit Clockwork(const Rect& reach);

    /// Advances the machine's state by that many seconds. It runs for every tick, if need be long after it,
    /// so it leaves the objects to `show`.
    Callback<float> step;
    Callback<> show;

    /// From now on the tween sleeps and wakes with the machine, and stands still in the level's pause.
    Tween Keep(Tween tween);

    Rect PixelBounds() const override { return {}; }
    Rect WorldBounds() const override { return area; }
    void Draw(const DrawContext& /*context*/) const override {}

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override { Sleep(); }
    void Update() override;
    void Sleep();

    const Rect area;
    std::vector<Tween> tweens;
    int64_t ticks = 0;  // The moment of game time that the machine has reached.
};
