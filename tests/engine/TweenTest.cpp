/*
 * Lets tweens run for a counted number of ticks and compares the object's place or angle with
 * values worked out by hand. One second is 60 ticks, so a tick count is also a share of the way.
 * Completion is seen through the log.
 */
#include "Probe.h"
#include "engine/tween/Tweens.h"

namespace {

class TweenTest : public ProbeTest {
protected:
    float XAfter(int ticks) {
        Step(ticks);
        return object.Position().x;
    }

    GameObject& object = Root().AddChild("object");
};

TEST_F(TweenTest, EasesOutAndEndsExactlyAndOnTimeThoughItsTargetIsOff) {
    const Tween tween = Tweens::MoveX(object, 0.7f, 1).OnComplete(Noting("complete"));
    object.SetActive(false);
    // The default ease slows down towards the end: at half time 1 - 0.5 * 0.5 = 0.75 of the way is
    // done.
    EXPECT_NEAR(XAfter(30), 0.75f * 0.7f, 1e-4);
    EXPECT_EQ(TicksUntilHeard(), 30);
    EXPECT_EQ(object.Position().x, 0.7f);
    EXPECT_FALSE(tween);
}

TEST_F(TweenTest, TakesItsStartValueWhenItsDelayEnds) {
    Tweens::MoveX(object, 20, 1).SetDelay(0.5f).SetEase(Ease::Linear);
    EXPECT_EQ(XAfter(29), 0);
    object.SetPosition({10, 0});
    // One tick ends the delay and 30 run the tween, half the way from 10 to 20. From the old start
    // at 0 it would be at 10.
    EXPECT_NEAR(XAfter(31), 15, 1e-3);
}

TEST_F(TweenTest, RunsOnItsOwnClockAndTimeScale) {
    const struct {
        Clock clock;
        float gameScale, ownScale;
        int ticks;
    } cases[] = {{Clock::Game, 0, 1, -1},
                 {Clock::Real, 0, 1, 60},
                 {Clock::Game, 1, 2, 30},
                 {Clock::Real, 0, 0.5f, 120}};
    for (const auto& [clock, gameScale, ownScale, ticks] : cases) {
        Time::SetScale(gameScale);
        Tweens::MoveX(object, 1, 1).SetClock(clock).SetTimeScale(ownScale).OnComplete(Noting("complete"));
        EXPECT_EQ(TicksUntilHeard(), ticks);
        // The tween of the first case never ends and would move the same object again in the
        // third, where game time runs.
        Tweens::Kill(object);
    }
}

TEST_F(TweenTest, LoopsRestartOrTurnBack) {
    for (const auto& [type, inSecondRound, atEnd] :
         {std::tuple{LoopType::Restart, 1, 4}, {LoopType::Yoyo, 3, 0}}) {
        object.SetPosition({});
        Tweens::MoveX(object, 4, 1).SetEase(Ease::Linear).SetLoops(2, type).OnComplete(Noting("complete"));
        // 75 ticks are a round and a quarter: 1 of 4 units after a restart, 3 when turning back.
        // Another 45 complete the two rounds.
        EXPECT_NEAR(XAfter(75), inSecondRound, 1e-3);
        EXPECT_EQ(TicksUntilHeard(), 45);
        EXPECT_EQ(object.Position().x, atEnd);
    }
}

TEST_F(TweenTest, PausesRewindsAndIsKilledWithoutCompleting) {
    const Tween tween =
        Tweens::MoveX(object, 6, 1).SetEase(Ease::Linear).KeepAlive().OnComplete(Noting("complete"));
    Step(10);
    tween.Pause();
    EXPECT_NEAR(XAfter(100), 1, 1e-3);
    tween.Play();
    EXPECT_EQ(TicksUntilHeard(), 50);
    // The tween has completed, but KeepAlive leaves it usable. Rewinding does not set it going.
    tween.Rewind();
    EXPECT_EQ(XAfter(10), 0);
    tween.Play();
    Step(20);
    tween.Kill();
    EXPECT_NEAR(XAfter(100), 2, 1e-3);
    EXPECT_EQ(Heard(), Lines{});
}

TEST_F(TweenTest, APathIsWalkedAtAnEvenPace) {
    Tweens::Path(object, {{3, 0}, {3, 4}}, true, 1).SetEase(Ease::Linear);
    // The closed path is 3 + 4 + 5 = 12 units long, 0.2 a tick. The ticks add up: 10 give 2 units,
    // 30 give 6, and 60 bring it home.
    for (const auto& [ticks, place] : {std::pair{10, Vec2{2, 0}}, {20, {3, 3}}, {30, {0, 0}}}) {
        Step(ticks);
        EXPECT_THAT(object.Position(), IsAt(place.x, place.y));
    }
}

TEST_F(TweenTest, RotateTakesTheShorterWayAndRotateByTheWholeAngle) {
    GameObject& wheel = Root().AddChild("wheel");
    Tweens::Rotate(object, 340, 1).SetEase(Ease::Linear);
    Tweens::RotateBy(wheel, 720, 1).SetEase(Ease::Linear);
    Step(30);
    // From 0 to 340 the shorter way is -20, half of it -10; remainder makes 350 and -10 the same.
    EXPECT_NEAR(std::remainder(object.LocalRotation(), 360), -10, 1e-2);
    EXPECT_NEAR(wheel.LocalRotation(), 360, 1e-2);
}

}  // namespace
