// Base of the engine's subsystems, each of which takes one turn in a tick.
#pragma once

/// In the order of the tick. `FixedUpdate` comes before Physics; `Update`, delayed calls and routines come
/// before Tweens; end-of-frame routines and destruction come before Output.
enum class Phase { Input, Physics, Tweens, Animation, Camera, Canvases, Visibility, Output, None };

/// Reached through `Engine::The<T>()`; it outlives every object.
class System {
public:
    explicit System(Phase phase = Phase::None) : phase(phase) {}
    virtual ~System() = default;

    virtual void Tick() {}
    virtual void OnPause(bool /*paused*/) {}

    const Phase phase;
};
