/*
 * Lets the hero take hits, throw boomerangs and carry buffs, and checks the timing by counting
 * ticks, 60 to the second. MeetMushroom sets up a mushroom that stands still, so the place of
 * contact is known, and RunIntoIt walks him into it and lets go of the key at the hit or at the
 * mushroom's death. Health starts at 3.
 */
#include "enemies/land/walkers/MushroomCap.h"
#include "player/hero/BulletPlayer.h"
#include "support/LevelTest.h"

namespace {

using BuffSort = PlayerPlatformerController::BuffSort;

class HeroCombat : public LevelTest {
protected:
    void MeetMushroom(std::vector<std::string> arguments = {}) {
        Play(Wave(Flat(".....S...m...................."), R"(m = { kind = "MushroomCap", speed = 0 })"),
             std::move(arguments));
    }
    void RunIntoIt() {
        Do("down right");
        ASSERT_TRUE(StepUntil([this] { return TimesHeard("PlayerHit") > 0 || Find<MushroomCap>().Dead(); }));
        Do("up right");
    }
};

TEST_F(HeroCombat, AHitCostsAHeartKnocksBackForHalfASecondAndSparesHimForThreeHalves) {
    MeetMushroom();
    RunIntoIt();
    EXPECT_EQ(Hero().Health(), 2);
    const float x = Hero().Position().x;
    // Both keys are ignored during the knockback. It moves him back by 1.45 in 29 ticks, and the
    // jump key is up again before it could take effect.
    Do("down right; down jump; step 29; up jump");
    EXPECT_NEAR(Hero().Position().x, x - 1.45, 0.1);
    EXPECT_EQ(TimesHeard("PlayerJump"), 0);
    // After 29 + 59 = 88 ticks he is still spared; 3 more pass the 90 of a second and a half.
    Step(59);
    EXPECT_GT(Hero().Position().x, 11) << "he has run through it";
    EXPECT_EQ(Hero().Health(), 2);
    EXPECT_FALSE(Hero().col->Enabled());
    Step(3);
    EXPECT_TRUE(Hero().col->Enabled());
}

TEST_F(HeroCombat, HoldingAttackThrowsFiveTimesASecondWhileAmmunitionLasts) {
    Play(Wave(Flat("..S...............#.")));
    Do("down attack; step 30");
    EXPECT_EQ(TimesHeard("PlayerShoot"), 0);
    // Attack is still held from before, so throwing starts without a new press: five in the first
    // second, then the remaining two.
    Hero().addBumerang(7);
    Step(kSecond);
    EXPECT_EQ(TimesHeard("PlayerShoot"), 5);
    Step(2 * kSecond);
    EXPECT_EQ(TimesHeard("PlayerShoot"), 7);
    EXPECT_EQ(Store::GetInt("Bumerang", -1), 0);
    EXPECT_TRUE(FindActive<BulletPlayer>().empty());
    EXPECT_EQ(TimesHeard("BoomerangHitGround"), 0) << "the wall is out of range";

    Do("up attack");
    RunTo(17.6f);
    Hero().addBumerang(1);
    Do("down attack; step 12");
    EXPECT_EQ(TimesHeard("BoomerangHitGround"), 1);
}

TEST_F(HeroCombat, BuffsRefillInsteadOfStackingAndRunOut) {
    MeetMushroom();
    Hero().addBuff(BuffSort::Shield);
    Hero().addBuff(BuffSort::Speed);
    Step(3 * kSecond);
    Hero().addBuff(BuffSort::Speed);
    RunIntoIt();
    EXPECT_TRUE(Find<MushroomCap>().Dead());
    EXPECT_EQ(Hero().Health(), 3);
    EXPECT_EQ(Hero().Object().Get<Body>()->Velocity().x, 9);

    ASSERT_TRUE(StepUntil([] { return !Hero().shield; }));
    EXPECT_FALSE(Level().shieldBuff->Live());
    // Speed was refilled at 3 seconds, so it outlasts the shield by about a second, a sixth of its
    // gauge. Had the two stacked, it would run on well past the check below.
    EXPECT_NEAR(Level().shoeBuff->fillAmount, 1 / 6.0, 0.02);
    Step(kSecond + 2);
    EXPECT_FALSE(Hero().speed);
    EXPECT_FALSE(Hero().effectShoe->ActiveSelf());
}

TEST_F(HeroCombat, AStunHoldsHimForTwoSecondsAndACycloneHurtsOnLanding) {
    MeetMushroom();
    const float x = Hero().Position().x;
    Hero().Stun();
    Do("down left; down jump; step 118; up jump");
    EXPECT_EQ(Hero().Position().x, x);
    // The jump key came up before the stun ended, but left is still held and moves him as soon as
    // he is free.
    Do("step 10; up left; step 5");
    EXPECT_LT(Hero().Position().x, x);

    Hero().Cyclone();
    Step(kSecond);
    EXPECT_EQ(Hero().Health(), 3);
    ASSERT_TRUE(StepUntil([] { return Hero().grounded; }));
    EXPECT_EQ(Hero().Health(), 2);
}

TEST_F(HeroCombat, ACycloneWhoseLandingFallsIntoAKnockbackEndsWithIt) {
    MeetMushroom();
    Hero().Cyclone();
    Step(kSecond);
    ASSERT_TRUE(StepUntil([] { return Hero().Position().y < 2; }));
    Hero().addDamage(Hero().Position().x + 1);
    Step(kSecond);
    // Just the hit has cost a heart; the landing adds nothing. That he can jump again shows the
    // cyclone is over.
    EXPECT_EQ(Hero().Health(), 2);
    Jump();
    EXPECT_FALSE(Hero().grounded);
}

}  // namespace
