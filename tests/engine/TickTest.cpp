/*
 * Pins down what happens within a tick and in which order: the phases, the turns of components,
 * the effect of time scale zero and the use of the random seed. Probes write the events named in
 * `watched` to a log, other parts are hooked up to write there too, and HeardIn(1) returns the
 * lines of a single tick.
 */
#include "Probe.h"
#include "engine/camera/Camera.h"
#include "engine/camera/FollowCamera.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/rig/Rig.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Ui.h"

namespace {

using TickTest = ProbeTest;

TEST_F(TickTest, PhasesComeInTheirOrder) {
    // Everything is set up last phase first, and falls due in the tick that loads the scene.
    constexpr Vec2 kFar{100, 0};
    watched = {"fixed", "enter", "update", "visible", "destroy"};
    GameObject& kept = engine.scenes.PersistentRoot();
    Probe& probe = AddProbe(kept, "probe", kFar);
    // The probe still takes part in the whole tick; "probe destroy" comes last.
    probe.Object().Destroy();
    probe.StartRoutine(NoteAfter("end of frame", Wait::EndOfFrame()));
    probe.Object().Add<Rig>(kDummyRig).Loop("walk");
    probe.Object().Get<Rig>()->OnEvent({&probe, [&](std::string_view) { log.push_back("rig"); }});
    // The probe is seen in this tick only if the camera moves before visibility is judged.
    kept.AddChild("camera").Add<Camera>().Object().Add<FollowCamera>().follow = probe.Object();
    Tweens::Scale(probe.Object(), 1, 0).OnComplete(Noting("tween"));
    probe.StartRoutine(NoteAfter("routine", Wait::NextFrame()));
    probe.Invoke(0, Noting("delayed call"));
    Physics::LetMeet({0}, Layer{0});
    probe.Object().Add<Collider>(Collider::Type::Trigger, Layer{0}, Shape::Circle(1));
    // The circles touch at a distance of 2, so they start 0.5 apart. At -60 units a second the
    // ball comes 1 unit closer in one tick, to 1.5, and so enters.
    GameObject& ball = kept.AddChild("ball", kFar + Vec2{2.5f, 0});
    ball.Add<Collider>(Collider::Type::Trigger, Layer{0}, Shape::Circle(1));
    // The body is added here, as the lambda is made; just the push waits for the fixed step.
    probe.on["fixed"] = [&body = ball.Add<Body>()] { body.SetVelocity({-60, 0}); };
    engine.scenes.Register("next", [&](GameObject& root) {
        log.push_back("load");
        Ui::AddButton(Ui::AddCanvas(root, "canvas", 0), Picture::White()).onDown = Noting("input");
    });
    // The button under this touch does not exist until the scene loads, so "input" cannot come
    // before "load".
    Input::FeedTouch(0, TouchPhase::Down, engine.options.screenSize / 2);
    engine.scenes.Load("next");
    engine.mailbox.RunInBackground(
        [&](const Mailbox::Sender& sender) { sender.Post([&] { log.push_back("post"); }); });

    EXPECT_EQ(HeardIn(1), (Lines{"post", "load", "input", "probe fixed", "probe enter ball", "probe update",
                                 "delayed call", "routine", "tween", "rig", "probe visible", "end of frame",
                                 "probe destroy"}));
}

TEST_F(TickTest, TurnsFollowCreationNotTheHierarchyNorTheSwitching) {
    watched = {"awake", "start", "update"};
    GameObject& parent = AddOff();
    GameObject &left = parent.AddChild("left"), &right = parent.AddChild("right");
    // Created first, but on the child that comes second, and enabled last; it still goes first.
    Probe& first = AddProbe(right, "first");
    AddProbe(left, "second");
    first.SetEnabled(false);
    parent.SetActive(true);
    first.SetEnabled(true);
    EXPECT_EQ(HeardIn(1), (Lines{"first awake", "second awake", "first start", "second start", "first update",
                                 "second update"}));
    first.SetActive(false);
    first.SetActive(true);
    EXPECT_EQ(HeardIn(1), (Lines{"first update", "second update"}));
}

TEST_F(TickTest, AtTimeScaleZeroOnlyFramesAndRealTimeGoOn) {
    watched = {"fixed", "update"};
    Probe& probe = AddProbe("probe");
    probe.Object().Add<Body>(1);
    Time::SetScale(0);
    EXPECT_EQ(HeardIn(1), Lines{"probe update"});
    // With the tick before, this makes 60, one second of real time.
    Step(59);
    EXPECT_EQ(Time::Delta(), 0);
    EXPECT_EQ(Time::Now(), 0);
    EXPECT_EQ(Time::Now(Clock::Real), 1);
    EXPECT_EQ(probe.Position(), Vec2{});

    // Drops the updates logged during those 59 ticks.
    Heard();
    Time::SetScale(1);
    EXPECT_EQ(HeardIn(1), (Lines{"probe fixed", "probe update"}));
    EXPECT_EQ(Time::Delta(), 1.f / 60);
    EXPECT_LT(probe.Position().y, 0);
}

TEST(Seeds, DecidePlayWhateverTheDecoration) {
    const auto roll = [](uint64_t seed, int particles) {
        Engine engine({.seed = seed});
        auto& spray =
            engine.scenes.Root().AddChild("spray").Add<ParticleSystem>(ParticleStyle{.burst = particles});
        engine.Tick();
        // The particles must really be there, or the equal rolls below would prove nothing.
        EXPECT_EQ(spray.Count(), particles);
        // Drawn after the tick, so it would differ if the particles had used up numbers of the
        // same generator.
        return Random::Play().Range(0, 1'000'000);
    };
    EXPECT_EQ(roll(1, 0), roll(1, 50));
    EXPECT_NE(roll(1, 0), roll(2, 0));
}

}  // namespace
