/*
 * Drives the hero by keys and touches and checks his speed, jumps, collisions and the camera that
 * follows him. Full speed is 6 units a second, which at 60 ticks is 0.1 a tick. Vx reads the
 * body's velocity and Apex steps through a whole flight, so Apex has to follow a jump directly.
 * The last test puts a body of its own on PhysicsObject to check the movement without the hero's
 * input.
 */
#include "core/effects/EffectUI.h"
#include "core/level/UIController.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "player/hero/PhysicsObject.h"
#include "support/LevelTest.h"

namespace {

class HeroMovement : public LevelTest {
protected:
    static inline const std::string kMeadow = Flat("...............S..................................");

    static float Vx() { return Hero().Object().Get<Body>()->Velocity().x; }
    /// Steps until he has landed, and gives how high he came.
    float Apex() {
        // The height is measured from where he lands, which equals the height of the jump just on
        // level ground.
        float highest = Hero().Position().y;
        EXPECT_TRUE(StepUntil([&] {
            highest = std::max(highest, Hero().Position().y);
            return Hero().grounded;
        }));
        return highest - Hero().Position().y;
    }
};

TEST_F(HeroMovement, APressShowsInTheNextTickAndAReleaseBrakesFiveTimesFaster) {
    Play(Wave(kMeadow));
    const Vec2 start = Hero().Position();
    EXPECT_TRUE(Hero().foot->Enabled()) << "or he would walk through a spring";
    Do("down right; step 1");
    EXPECT_GT(Hero().Position().x, start.x);
    // Full speed takes 8 ticks to reach, as 7 are not enough, while 2 are enough to stop.
    Step(6);
    EXPECT_LT(Vx(), 6);
    Step(1);
    EXPECT_EQ(Vx(), 6);
    Do("up right; step 2");
    EXPECT_EQ(Vx(), 0);
    EXPECT_NEAR(Hero().Position().y, start.y, 1e-3);
}

TEST_F(HeroMovement, HasOneJumpAndOneAirJumpWhileRunningAndThrowing) {
    Play(Wave(kMeadow));
    Jump();
    EXPECT_NEAR(Apex(), 2.4, 0.1);

    DataPlayer::bumerang = 2;
    Do("down right; down attack; step 10");
    // Forgets the sound of the jump measured above, so that the count covers just the three
    // presses.
    ClearLog();
    for (int press = 0; press < 3; ++press) {
        Jump();
        Step(22);
    }
    EXPECT_EQ(TimesHeard("PlayerJump"), 2);
    EXPECT_EQ(Vx(), 6);
    EXPECT_EQ(DataPlayer::bumerang, 0);
}

TEST_F(HeroMovement, WalkingOffALedgeLeavesBothJumps) {
    Play(Wave(R"(
..S.................
####................
####................
####................
####################
)"));
    Do("down right");
    ASSERT_TRUE(StepUntil([] { return !Hero().grounded; }));
    // Leaving the ground without a jump uses up neither of the two, so the third press is the one
    // refused.
    for (int press = 0; press < 3; ++press) Jump();
    EXPECT_EQ(TimesHeard("PlayerJump"), 2);
}

TEST_F(HeroMovement, NeitherSnagsOnSeamsNorClingsToWalls) {
    // The uneven underside splits the floor into many boxes, and the wall's back does the same for it.
    Play(Wave(R"(
..................##
..................#.
..................##
..S...............#.
####################
#.#.#.#.#.#.#.#.#.##
)"));
    Do("down right; step 10");
    for (float x = Hero().Position().x; x < 17.4f; x = Hero().Position().x) {
        Step();
        ASSERT_NEAR(Hero().Position().x - x, 0.1, 1e-3) << "at " << x;
        ASSERT_TRUE(Hero().grounded);
    }
    // Still holding right against the wall, he must rise as high as on open ground and be down
    // again in under 52 ticks. Clinging would change one or the other.
    Step(10);
    Jump();
    const int64_t takeOff = Time::Tick();
    EXPECT_NEAR(Apex(), 2.4, 0.1);
    EXPECT_LT(Time::Tick() - takeOff, 52);
}

TEST_F(HeroMovement, OnlyASlidingFingerTurnsHimFromLeftToRightAndKeysHandOver) {
    Play(Wave(kMeadow));
    // The first finger holds the left pad. A second one set down on the right pad does not turn
    // him; sliding the first one over does.
    Do("touch 1 down 93 637; step 10; touch 2 down 240 637; step 10");
    EXPECT_EQ(Vx(), -6);
    Do("touch 1 move 240 637; step 10");
    EXPECT_EQ(Vx(), 6);
    const auto& pads = Level().uiController->buttonscript;
    EXPECT_EQ(pads[0]->icon->LocalScale().x, 1) << "left shows released";
    EXPECT_LT(pads[1]->icon->LocalScale().x, 1) << "right shows pressed";
    Do("touch 1 up 240 637; touch 2 up 240 637; step 3");
    EXPECT_EQ(Vx(), 0);

    const auto vxAfter = [this](Key key, bool down) {
        Input::FeedKey(key, down);
        Step(10);
        return Vx();
    };
    EXPECT_EQ(vxAfter(Key::Right, true), 6);
    EXPECT_EQ(vxAfter(Key::Left, true), -6);
    // The later key wins, and letting go of it hands back to the one still held.
    EXPECT_EQ(vxAfter(Key::Left, false), 6);
    EXPECT_EQ(vxAfter(Key::Right, false), 0);
}

TEST_F(HeroMovement, SwimsAtHalfSpeedWithSilentStrokesAndStaysInTheWave) {
    Play(Wave(kMeadow, {}, R"(mode = "WATER")"));
    Do("down right; step 20");
    EXPECT_EQ(Vx(), 3);
    for (int stroke = 0; stroke < 40; ++stroke) {
        Jump();
        Step(10);
    }
    EXPECT_EQ(TimesHeard("PlayerJump"), 0);
    // Forty strokes take him close to the top of the wave, which is 15 high, but not out of view.
    EXPECT_GT(Hero().Position().y, 13);
    EXPECT_TRUE(Camera::View().Contains(Hero().Position()));
}

TEST_F(HeroMovement, TheCameraLeadsHimAndNeverShowsTheOutside) {
    for (const char* size : {"1280x720", "2400x1080", "1024x768"}) {
        SCOPED_TRACE(size);
        Play(Wave(kMeadow), {"--size", size});
        const auto staysInsideUntil = [this](const std::function<bool()>& done) {
            return StepUntil([&] {
                // Checked in each tick against the wave, 50 by 15, with a little room for
                // rounding.
                const Rect view = Camera::View();
                EXPECT_TRUE(view.min.x > -1e-3 && view.min.y > -1e-3 && view.max.x < 50.001 &&
                            view.max.y < 15.001);
                return done();
            });
        };
        Do("down right");
        ASSERT_TRUE(staysInsideUntil([] { return Hero().Position().x > 30; }));
        EXPECT_GT(Camera::View().Centre().x, Hero().Position().x + 0.5);
        // He runs up to both ends of the wave, where a camera that went on leading him would show
        // what lies outside.
        ASSERT_TRUE(staysInsideUntil([] { return Hero().Position().x > 49.6; }));
        Do("up right; step 1; down left");
        ASSERT_TRUE(staysInsideUntil([] { return Hero().Position().x < 0.4; }));
    }
}

TEST_F(HeroMovement, ASelfMovingBodyFallsFirstAndThenWalksUpToAWall) {
    struct Crawler : PhysicsObject {
        void ComputeVelocity() override { targetVelocity = {2, 0}; }
    };
    Play(Wave(Flat("..S.......#.........")));
    GameObject& object = Engine::Current().scenes.Root().AddChild("Crawler", {6, 3});
    object.Add<Collider>(Collider::Type::Solid, Layer{20}, Shape::Box({0.5f, 0.5f}));
    auto& crawler = object.Add<Crawler>();
    // With the hero's mask it collides with the same things as he does. It has to be set before
    // the first step, or the fall would be made without it.
    crawler.mask = Hero().mask;
    ASSERT_TRUE(StepUntil([&] { return crawler.grounded; }));
    // It has a target velocity from the start, but x is still exactly 6: sideways movement waits
    // until it has landed.
    EXPECT_EQ(object.Position().x, 6);
    Step(3 * kSecond);
    // The wall in column 10 starts at x = 10 and the floor's top is at y = 1. A box of 0.5 has its
    // centre 0.25 from each, at 9.75 and 1.25. At 2 units a second, 3 seconds are more than the
    // 3.75 units need.
    EXPECT_NEAR(object.Position().x, 9.75, 0.05);
    EXPECT_NEAR(object.Position().y, 1.25, 0.05);
}

}  // namespace
