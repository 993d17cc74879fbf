/*
 * Checks that steady play does no needless work. One test counts the calls of a replaced global
 * operator new while a busy scene plays on, and wants none after a warm-up. The other counts the
 * calls that reach a sleeping sprite far out of view. Both use the same loop of fed input, tick,
 * capture and frame building.
 */
#include <cstdlib>

#include "Probe.h"
#include "engine/camera/Camera.h"
#include "engine/camera/FollowCamera.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/rig/Rig.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Ui.h"

namespace {

// Per thread, so what other threads allocate is not counted.
thread_local int allocations = 0;

}  // namespace

// AddressSanitizer brings its own allocator, and the engine recycles nothing under it.
#ifndef __SANITIZE_ADDRESS__
void* operator new(size_t size) {
    ++allocations;
    return std::malloc(size);
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, size_t) noexcept {
    std::free(block);
}
#endif

namespace {

constexpr Layer kLayer{1};

/// Hops, animates, tweens and sparkles, again and again.
class Busybody : public Component {
    void Start() override { StartRoutine(Live()); }
    void OnTriggerEnter(Collider& other) override {
        other.SetActive(false);
        // The coin goes off and comes back 0.1 s later, so the hopping hero can enter it again.
        Invoke(0.1f, {&other, [&other] { other.SetActive(true); }});
    }

    Routine Live() {
        for (;;) {
            Object().Get<Body>()->SetVelocity({0, 5});
            Object().Get<ParticleSystem>()->Play();
            co_await Object().Get<Rig>()->PlayOnce("bow");
            co_await Tweens::Fade(*Object().Get<Rig>(), 0.5f, 0.2f);
            // Not awaited, so it runs beside the next round. Each round makes a new coroutine,
            // whose frame must not come from the counted operator new.
            StartRoutine(Look());
        }
    }
    Routine Look() {
        co_await Wait::Seconds(0.1f);
        Physics::Linecast(Position(), Object().Get<Rig>()->BonePosition("hand"), kLayer);
    }
};

class Dormant : public Sprite {
public:
    explicit Dormant(int& calls) : Sprite(Picture::White()), calls(calls) {}

private:
    void Start() override { SetAsleep(true); }
    void Update() override { ++calls; }
    Rect PixelBounds() const override { return ++calls, Sprite::PixelBounds(); }
    void Draw(const DrawContext&) const override { ++calls; }

    // A reference, so that the const overrides can count too.
    int& calls;
};

class SteadyPlayTest : public EngineTest {
protected:
    SteadyPlayTest() {
        Physics::LetMeet(kLayer, kLayer);
        Root().AddChild("floor", {0, -1}).Add<Collider>(Collider::Type::Solid, kLayer, Shape::Box({20, 1}));
        Root().AddChild("coin", {0, 1}).Add<Collider>(Collider::Type::Trigger, kLayer, Shape::Circle(0.3f));
        GameObject& hero = Root().AddChild("hero");
        hero.Add<Body>(3);
        hero.Add<Collider>(Collider::Type::Solid, kLayer, Shape::Box({1, 1}));
        hero.Add<Rig>(kDummyRig);
        hero.Add<ParticleSystem>(ParticleStyle{.picture = Picture::White(), .burst = 10});
        hero.Add<Busybody>();
        Root().AddChild("camera").Add<Camera>().Object().Add<FollowCamera>().follow = hero;
        GameObject& canvas = Ui::AddCanvas(Root(), "hud", 0);
        Ui::AddText(canvas, "A line of text that has to be wrapped", {.wraps = true}, {.size = {300, 100}});
        Input::BindKey(Key::Jump, Ui::AddButton(canvas, "fixtures/shapes/panel"));
    }

    void Play(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            // Ten ticks down, ten up, while the touch steps through three phases. Both patterns
            // fit 300 ticks a whole number of times, so a second Play(300) carries on without a
            // break.
            Input::FeedKey(Key::Jump, i % 20 < 10);
            Input::FeedTouch(0, TouchPhase(i % 3), engine.options.screenSize / 2);
            Step();
            frames.Capture();
            frames.Build(engine.options.screenSize, 0.5f);
        }
    }

    FrameBuilder frames;
};

TEST_F(SteadyPlayTest, AllocatesNothing) {
    // Lets storage grow to what the scene needs; the count starts after that.
    Play(300);
    allocations = 0;
    Play(300);
    EXPECT_EQ(allocations, 0);
}

TEST_F(SteadyPlayTest, NeverTouchesWhatSleepsOutOfView) {
    int calls = 0;
    Root().AddChild("far", {100, 0}).Add<Dormant>(calls);
    // Start needs a tick to put the sprite to sleep; calls made until then are dropped.
    Play(1);
    calls = 0;
    Play(60);
    EXPECT_EQ(calls, 0);
}

}  // namespace
