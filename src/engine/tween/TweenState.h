// One running tween, and the subsystem that advances them all.
#pragma once

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/base/WorkList.h"
#include "engine/tween/Tween.h"

// What a `Tween` handle points to. `Advance` adds up time, calls `Begin` once after the delay,
// then `Apply` on each step.
class TweenState : public Tracked, public Recycled {
public:
    TweenState(const Tracked& target, float seconds) : target(target), seconds(seconds) {}
    virtual ~TweenState() = default;

    void Advance() { Advance(Time::Delta(clock) * timeScale); }
    void Advance(float step);
    void Rewind();
    // A destroyed target ends the tween before `Begin` or `Apply` could touch it.
    bool Over() const { return killed || !target; }

    const Ref<const Tracked> target;
    const float seconds;
    Ease ease = Ease::OutQuad;
    float delay = 0, timeScale = 1;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Clock clock = Clock::Game;
    Callback<> onComplete;
    bool playing = true, keepAlive = false, killed = false;

private:
    /// Takes the start value.
    virtual void Begin() = 0;
    // `eased` goes above 1 on the way with `Ease::OutBack`.
    virtual void Apply(float eased) = 0;

    // Includes the delay.
    double elapsed = 0;
    bool begun = false, complete = false;
};

class TweenSystem : public System {
public:
    TweenSystem() : System(Phase::Tweens) {}
    void Tick() override;

    // Owns the states; erasing one here ends its handles.
    WorkList<std::unique_ptr<TweenState>> tweens;
};
