/*
 * Checks bricks, springs, seesaws and turning crates, mostly with a single thing in a fixed cell.
 * The hero meets it from above through DropAt or from below through HopUnder, and his height tells
 * what happened: 1 is the floor, 4 the top of the cell. Sounds and coin totals add up across
 * respawns within a level, so a loop over lives expects them to grow. MechanismTest is the same
 * fixture under another name.
 */
#include "PropTest.h"
#include "enemies/land/walkers/MushroomCap.h"
#include "player/bricks/Brick.h"
#include "player/mechanisms/Rotate.h"
#include "player/mechanisms/Seesaw.h"

namespace {

class BrickTest : public PropTest {
protected:
    /// The thing's cell spans (8, 3) to (9, 4).
    void PlayWith(std::string_view fields) {
        Play(Wave(R"(
........b...............
........................
.S......................
########################
)",
                  fmt::format("b = {{ {} }}", fields)));
    }
    // Gives the peak of a jump from the floor at y = 1. Below 2 means that something solid stopped
    // his head; above 3 means that the cell was open.
    float HopUnder() {
        DropAt({8.5f, 1});
        return Hop();
    }
};
using MechanismTest = BrickTest;

TEST_F(BrickTest, ACoinBrickGivesItsCoinsToTheHeadAloneAndStaysEmpty) {
    // A number of 0 still yields one coin of 10. Four knocks are one more than the fullest brick
    // holds, so the last must add nothing.
    for (const auto& [number, coins] : {std::pair{3, 30}, {0, 10}}) {
        Wipe();
        PlayWith(fmt::format(R"(kind = "Brick", number = {})", number));
        DropAt({8.5f, 5});
        EXPECT_EQ(TimesHeard("BrickGoldAction"), 0);
        for (int knock = 0; knock < 4; ++knock) HopUnder();
        DieAndRespawn();
        EXPECT_LT(HopUnder(), 2);
        // A brick's coin counts about a second after it appears, so the total is read late enough
        // to catch a surplus one.
        Step(2 * kSecond);
        EXPECT_EQ(DataPlayer::coin, coins);
        EXPECT_EQ(Find<Brick>().sklanm->Current(), "off");
    }
}

TEST_F(BrickTest, ABreakableBrickShattersAtAKnockAndIsBackAfterARespawn) {
    PlayWith(R"(kind = "BrickGround")");
    for (int life = 1; life <= 2; ++life) {
        DropAt({8.5f, 5});
        EXPECT_NEAR(At().y, 4, 0.05f);
        EXPECT_LT(HopUnder(), 2);
        // The first hop breaks the brick, and this one must pass through the gap that it left.
        EXPECT_GT(HopUnder(), 3);
        EXPECT_EQ(TimesHeard("BrickGroundBroken"), life);
        DieAndRespawn();
    }
}

TEST_F(BrickTest, AKnockHitsTheEnemyOnTop) {
    Play(Wave(R"(
........m...............
........b...............
........................
.S......................
########################
)",
              "b = { kind = \"Brick\" }\nm = { kind = \"MushroomCap\", speed = 0 }"));
    HopUnder();
    EXPECT_TRUE(StepUntil([] { return FindActive<MushroomCap>().empty(); }));
    EXPECT_FALSE(Hurt());
}

TEST_F(BrickTest, GlassBreaksOnceAfterTheFirstTouchUnlessARespawnComesFirst) {
    PlayWith(R"(kind = "BrickGlass", cooldown = 5)");
    DropAt({8.5f, 4.2f});
    // He leaves and dies while the countdown runs; the respawn has to cancel it, so nothing breaks
    // in the next 5 seconds.
    Do("place 4 1; step 2");
    DieAndRespawn();
    Step(5 * kSecond);
    EXPECT_EQ(TimesHeard("BrickGlassBroken"), 0);

    for (int life = 1; life <= 2; ++life) {
        DropAt({8.5f, 4.2f});
        // This lands him on the glass a second time, which must neither restart the 5 seconds nor
        // cause a second break.
        Hop();
        Step(3 * kSecond + 50);
        EXPECT_NEAR(At().y, 4, 0.05f);
        Step(kSecond);
        EXPECT_NEAR(At().y, 1, 0.05f);
        EXPECT_EQ(TimesHeard("BrickGlassBroken"), life);
        DieAndRespawn();
    }
}

TEST_F(MechanismTest, ASpringThrowsByItsForceAtEveryLanding) {
    for (const auto& [force, height] : {std::pair{10, 3.f}, {15, 6.1f}, {20, 10.4f}}) {
        Play(Wave(Flat(".S......b..............."),
                  fmt::format(R"(b = {{ kind = "Springs", force = {} }})", force)));
        Do("place 8.5 3");
        float peak = 0;
        ASSERT_TRUE(StepUntil([&] {
            // Heights count only from the first throw on, so the drop from y = 3 cannot pass for a
            // peak.
            if (TimesHeard("SpringAction") > 0) peak = std::max(peak, At().y - 1);
            return TimesHeard("SpringAction") == 3;
        }));
        EXPECT_NEAR(peak, height, 0.25f);
    }
}

TEST_F(MechanismTest, ASeesawTiltsTowardsTheHeroStaysSoAndIsLevelAfterARespawn) {
    PlayWith(R"(kind = "Seesaw")");
    const GameObject& plank = Find<Seesaw>().Object();
    // Only 0.1 off the middle, he must not tilt the plank at all.
    DropAt({8.6f, 4.2f});
    Step(kSecond);
    EXPECT_EQ(plank.LocalRotation(), 0);

    for (const float side : {-1.f, 1.f}) {
        DropAt({8.5f + 1.5f * side, 4.2f});
        for (int tick = 0; tick < 40; ++tick) {
            Step();
            ASSERT_TRUE(Hero().grounded) << tick;
        }
        // Standing on the left, at x = 7, turns it to about +13 degrees; on the right, at x = 10,
        // to about -13.
        EXPECT_NEAR(plank.LocalRotation(), -13 * side, 2);
        ExpectStillInPause(plank);
        Do("place 2 1; step 2");
        const float tilt = plank.LocalRotation();
        Step(kSecond);
        EXPECT_EQ(plank.LocalRotation(), tilt);
        DieAndRespawn();
        EXPECT_EQ(plank.LocalRotation(), 0);
    }
}

TEST_F(MechanismTest, ASeesawStopsAtSixtyDegrees) {
    PlayWith(R"(kind = "Seesaw", accelerate = 60)");
    const GameObject& plank = Find<Seesaw>().Object();
    // Held in place: no foot would stay on such a slope.
    for (int tick = 0; tick < 3 * kSecond; ++tick) {
        // The place is given in the plank's own frame and converted anew at each tick, so he stays
        // on its right half as it turns. Clearing his velocity keeps falls from adding up.
        Hero().SetPosition(plank.World() * Vec2{1.5f, 0.21f} + Vec2{0.3f, 0});
        Hero().Object().Get<Body>()->SetVelocity({});
        Step();
    }
    // The range is -62.01 to -59.99: the plank may overshoot 60 degrees slightly but not stop
    // short of it.
    EXPECT_NEAR(plank.LocalRotation(), -61, 1.01f);
}

TEST_F(MechanismTest, CratesAndSpinnersTurnAtTheirRateAndCanBeStoodOn) {
    for (const auto& [fields, rate] :
         {std::pair{R"(kind = "Box", speed = 8)", 8.f}, {R"(kind = "Rotate", rotateDirection = -1)", -5.f}}) {
        PlayWith(fields);
        const GameObject& object = Find<Rotate>().Object();
        const float before = object.LocalRotation();
        Step(kSecond);
        EXPECT_NEAR(object.LocalRotation() - before, rate, 0.01f);
        DropAt({8.5f, 5});
        EXPECT_GT(At().y, 3.9f);
        ExpectStillInPause(object);
    }
}

}  // namespace
