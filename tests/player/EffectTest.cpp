/*
 * Plays short strips and follows the hero's visual effects: landing dust, the magnet's motes and
 * the auras. The tests move the hero or call the effect directly and then count ticks, so the
 * steps bracket when an effect must still be there and when it must be gone.
 */
#include "StripTest.h"
#include "player/effects/EffectJump.h"
#include "player/effects/EffectPartical.h"
#include "player/effects/FxMoveToTarget.h"

namespace {

using EffectTest = StripTest;

TEST_F(EffectTest, LandingDustPlaysOnceAndIsUsedAgain) {
    Play(Strip({".S"}));
    const EffectJump& dust = Find<EffectJump>();
    for (int jump = 0; jump < 2; ++jump) {
        Jump();
        ASSERT_TRUE(StepUntil([&] { return dust.sklanm->Visible(); }, 2 * kSecond));
        EXPECT_NEAR(dust.Position().y, kFloor, 0.15f);
        Step(kSecond / 2);
        EXPECT_TRUE(FindActive<EffectJump>().empty());
    }
}

TEST_F(EffectTest, TheMagnetsMotesCatchARunningHeroAndStandStillInAPause) {
    Play(Strip({".S2"}, R"(2 = { kind = "Buff", sort = 2 })"));
    RunTo(50);
    EXPECT_GT(Find<EffectPartical>().par[0]->Count(), 0);
    EXPECT_EQ(FindAll<FxMoveToTarget>().size(), 10u) << "the pool has run dry";

    Tap("UIController.ButtonPause");
    const auto motes = FindActive<FxMoveToTarget>();
    ASSERT_FALSE(motes.empty());
    const Vec2 place = motes.back()->Position();
    Step(kSecond);
    EXPECT_EQ(motes.back()->Position(), place);
}

TEST_F(EffectTest, AnAuraFadesAwayUnlessItIsShownAgainInTime) {
    Play(Strip({".S"}));
    EffectPartical& aura = Find<EffectPartical>();
    const Color& color = aura.par[0]->startColor;
    aura.Show();
    aura.Hide();
    Step(15);
    EXPECT_LT(color.a, 0.6f);
    aura.Show();
    Step(2 * kSecond);
    EXPECT_TRUE(aura.Live());
    EXPECT_EQ(color, kWhite);

    // The second Hide comes 10 ticks into the fade and must not hold it up: the aura is gone 32
    // ticks after the first. Its colour is white again by then, ready for the next Show.
    aura.Hide();
    Step(10);
    aura.Hide();
    Step(22);
    EXPECT_FALSE(aura.Live());
    EXPECT_EQ(color, kWhite);
    Step(kSecond);
    EXPECT_TRUE(FindActive<FxMoveToTarget>().empty());
}

TEST_F(EffectTest, AGroupThatDoesNotLoopTimesOutFromItsLatestShowing) {
    Play(Strip({".S"}));
    const Ref<EffectPartical> group = Find<EffectPartical>();
    group->loop = false;
    group->Show();
    Step(40);
    group->Off();
    group->Show();
    Step(55);
    // The first showing is 40 + 55 = 95 ticks old here, so the limit, which lies between 55 and 65
    // ticks, runs from the latest Show.
    EXPECT_TRUE(group->Live());
    Step(10);
    EXPECT_FALSE(group->Live());

    group->destroy = true;
    group->Show();
    Step(65);
    // The Ref turns false once its object is destroyed, which is what the destroy flag adds to the
    // timeout.
    EXPECT_FALSE(group);
}

}  // namespace
