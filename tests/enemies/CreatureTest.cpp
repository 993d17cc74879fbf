// The land enemies that do not walk.

#include "enemies/EnemyTest.h"
#include "enemies/land/creatures/Gerogero.h"
#include "enemies/land/creatures/Spider.h"
#include "enemies/land/missiles/BulletBat.h"

namespace {

// Adds two stopwatches to the enemy fixture. Both advance the game while they measure, so the
// order of calls in a test is the creature's timetable.
class Creature : public EnemyTest {
protected:
    // Only an arrival at almost the exact point ends the wait, so a creature that stops short or
    // turns early does not pass. Some tests drop the result and call this just to move on to that
    // moment.
    float TimeToReach(Vec2 place) {
        return TimeUntil([&] { return Distance(Foe().Position(), place) < 2e-6f; });
    }
    // Takes the current place as the resting place, so call it right after an arrival. For a
    // creature that is still moving it ends almost at once, which is how the tests show that there
    // was no rest.
    float TimeAtRest() {
        const Vec2 place = Foe().Position();
        return TimeUntil([&] { return Foe().Position() != place; });
    }
};

// The block fills x 10 to 13 and y 3 to 5, with the bottom row of the grid at y 0 to 1. The snail
// goes left along the top, down the left side, right along the underside and up the right side. It
// turns at each corner, so the first sight of a new angle also fixes its position.
TEST_F(Creature, TheSnailCirclesItsBlockLapAfterLap) {
    constexpr std::string_view kGrid = R"(
...........e........
....................
..........###.......
..........###.......
....................
..S.................
####################
)";
    Play(Wave(kGrid, Entry("Snail", "speed = 3")));
    ASSERT_TRUE(StepUntil([] { return Foe().Object().LocalRotation() == 0; }));
    for (int lap = 0; lap < 3; ++lap) {
        // The angles are compared exactly, so the underside has to be reported as -180 and not as
        // 180.
        for (const auto& [angle, corner] :
             {std::pair{90, Vec2{10, 5}}, {-180, {10, 3}}, {-90, {13, 3}}, {0, {13, 5}}}) {
            ASSERT_TRUE(StepUntil([&] { return Foe().Object().LocalRotation() == float(angle); }));
            EXPECT_THAT(Foe().Position(), IsNear(corner.x, corner.y, 0.1)) << angle;
        }
    }
}

TEST_F(Creature, TheSpiderClimbsWaitsAndDescendsOnItsThread) {
    Meet("Spider", "speedUp = 2.6, speedDown = 5.2, timeAbove = 0.5, timeBelow = 1", 3);
    const Vec2 low = kHome + Vec2{0, 3}, high{kHome.x, 9.2f};
    StandAt(-8);
    // The way from y 4 to 9.2 is 5.2 long: two seconds up at 2.6 and one second down at 5.2.
    EXPECT_NEAR(TimeToReach(high), 2, 0.05);
    EXPECT_NEAR(TimeAtRest(), 0.5, 0.04);
    EXPECT_NEAR(TimeToReach(low), 1, 0.04);
    const Line& line = *Find<Spider>().line;
    EXPECT_THAT(line.Point(0), IsNear(low.x, low.y, 0.01));
    // The thread hangs from 0.2 above the spider's highest point, and its other end follows the
    // spider.
    EXPECT_THAT(line.Point(1), IsNear(high.x, 9.4, 0.01));
    EXPECT_NEAR(TimeAtRest(), 1, 0.04);
    Shoot();
    EXPECT_FALSE(line.Live());
    Respawn();
    EXPECT_TRUE(line.Live());
    EXPECT_EQ(std::ranges::count_if(ObjectPoolerManager::Instance->spiderWebPooler->PooledObjects,
                                    [](const Ref<GameObject>& web) { return web->ActiveSelf(); }),
              1)
        << "a revival adds no web";

    Meet("Spider", "timeAbove = 0, timeBelow = 1", 6);
    StandAt(-8);
    TimeToReach(high);
    TimeToReach(kHome + Vec2{0, 6});
    EXPECT_LT(TimeAtRest(), 0.05) << "no wait above means none below";
}

// A flyer killed in the air falls to the ground before its death is heard. The pit shows the other
// ending, where no ground is met and it goes after a second without a sound.
TEST_F(Creature, StompedInTheAirItDropsFirstAndVanishesSilentlyOverAPit) {
    for (const std::string_view kind : {"Spider", "Bat", "Beetle"}) {
        SCOPED_TRACE(kind);
        Meet(kind, {}, 4);
        StandAt(-8);
        ASSERT_TRUE(Stomp());
        const float height = Foe().Position().y - 1;
        // It falls at 10 units a second from its height over its resting place at y 1, so a drop
        // of 3 takes 0.3 seconds.
        EXPECT_NEAR(TimeUntilHeard("EnemyDie"), height / 10, 0.03);
        EXPECT_NEAR(Foe().Position().y, 1, 0.02);
        EXPECT_NEAR(TimeUntil(Gone), 0.5, 0.02);
    }
    constexpr std::string_view kGrid = R"(
..S.........e.......
####............####
)";
    Play(Wave(kGrid, Entry("Bat")));
    ASSERT_TRUE(Stomp());
    // The stomp leaves the hero over the pit, so he is put back on the left ledge.
    PutHero({2, 1.02f});
    EXPECT_NEAR(TimeUntil(Gone), 1, 0.05);
    EXPECT_EQ(TimesHeard("EnemyDie"), 0);
}

TEST_F(Creature, ThePlantRisesBitesSinksAndHidesHarmlesslyUnderTheHerosFeet) {
    Meet("PipEater", "speed = 1, waitTime = 1.5, delayTime = 2");
    // Waits for the plant to go under first, so that the hiding place can be noted and the full
    // delay timed.
    ASSERT_TRUE(StepUntil([] { return !Drawn(); }));
    const Vec2 low = Foe().Position();
    PutHero(kHome + Vec2{0, 1.1f});
    EXPECT_NEAR(TimeUntil(Drawn), 2, 0.04);
    EXPECT_NEAR(Hero().Position().y, 2, 0.03) << "he stands on the pipe";
    const float warning = TimeUntilHeard("PlayerHit");
    // Between showing itself and biting, the plant leaves the hero at least 0.39 seconds to step
    // off the pipe.
    EXPECT_THAT(warning, testing::AllOf(testing::Ge(0.39), testing::Lt(0.6)));
    StandAt(-8);
    // The plant rises 0.86 units, which at speed 1 also takes 0.86 seconds on the way down.
    TimeToReach(low + Vec2{0, 0.86f});
    EXPECT_TRUE(Shows("attack"));
    EXPECT_NEAR(TimeAtRest(), 1.5, 0.04);
    EXPECT_NEAR(TimeToReach(low), 0.86, 0.04);
}

TEST_F(Creature, ThePlantDiesAtTheTopAndWiltsAwayFromTheHero) {
    for (const auto& [side, animation] : {std::pair{-1.f, "die"}, {1.f, "dieFlip"}}) {
        Meet("PipEater");
        ASSERT_TRUE(StepUntil([] { return Shows("attack"); }));
        const float top = Foe().Position().y;
        StandAt(side * 5);
        // Lets it sink a little first; the check on its height below then proves that death puts
        // it back at the top.
        ASSERT_TRUE(StepUntil([&] { return Foe().Position().y < top - 0.1f; }));
        Shoot(side);
        EXPECT_LT(TimeUntil([&] { return Shows(animation); }), 0.05);
        EXPECT_EQ(Foe().Position().y, top);
        // It stays for one second after the wilting animation has ended.
        EXPECT_NEAR(TimeUntil(Gone), Foe().sklanm->Length(animation) + 1, 0.04);
    }
}

// The marker lies 3 units away and the speed is 3, so each leg takes one second. The second life
// repeats the trip, to show that a respawn restores the start, the direction and the timing.
TEST_F(Creature, APatrolRunsToItsMarkerOnEitherSideAndOnlyTheBeetleRests) {
    struct Case {
        std::string_view kind, keys;
        float marker, rest;
    };
    // The bat's cooldown of 9 outlasts the whole trip, so no bomb falls during it.
    for (const auto& [kind, keys, marker, rest] : {Case{"Beetle", "timeDelay = 1", -3, 1},
                                                   {"Beetle", "timeDelay = 0", 3, 0},
                                                   {"Bat", "cooldown = 9", 3, 0}}) {
        SCOPED_TRACE(fmt::format("{} with {}", kind, keys));
        Meet(kind, fmt::format("{}, speed = 3, targetTransform = [{}, 0]", keys, marker), 2);
        const Vec2 start = kHome + Vec2{0, 2};
        for (int life = 0; life < 2; ++life) {
            StandAt(-10);
            EXPECT_EQ(FacesRight(), marker > 0);
            EXPECT_NEAR(TimeToReach(start + Vec2{marker, 0}), 1, 0.05);
            EXPECT_NEAR(TimeAtRest(), rest, 0.05);
            EXPECT_EQ(FacesRight(), marker < 0);
            EXPECT_NEAR(TimeToReach(start), 1, 0.05);
            Respawn();
        }
    }
}

TEST_F(Creature, TheBatBombsAFullCooldownAfterEachEntryAndOnlyAHitIsHeard) {
    const auto dropped = [] { return !FindActive<BulletBat>().empty(); };
    // A marker at the bat's own place keeps it hovering over one spot.
    Meet("Bat", "cooldown = 1, targetTransform = [0, 0]", 3);
    StandAt(-3);
    // These 40 ticks must not count towards the cooldown: the hero leaves and returns, and the
    // full second starts over.
    Step(40);
    StandAt(-8);
    StandAt(-3);
    EXPECT_NEAR(TimeUntil(dropped), 1, 0.05);
    // The bomb falls 3 units to the ground, so its life is 3 divided by its speed. It breaks there
    // without a sound, because it has missed the hero.
    EXPECT_NEAR(TimeUntil(std::not_fn(dropped)), 3 / Find<BulletBat>().speed, 0.04);
    EXPECT_EQ(TimesHeard("BulletBatBroken"), 0);
    StandAt(0);
    EXPECT_LT(TimeUntilHeard("BulletBatBroken"), 1);
    EXPECT_EQ(Hero().Health(), 2);
}

TEST_F(Creature, TheBroomFliesToTheHerosSideUntilItLeavesTheViewOrHasGoneThirty) {
    Meet("BroomStick", {}, 3);
    StandAt(8);
    EXPECT_TRUE(FacesRight());
    ASSERT_TRUE(StepUntil(Gone));
    // Leaving the view ends this flight, so the place is only roughly known. The limit of 30 units
    // tested next is met almost exactly.
    EXPECT_THAT(Foe().Position(), IsNear(kHome.x + 19, 4, 3));

    // The wide zone wakes the broom although the hero stands far off at the level's left edge.
    Meet("BroomStick", "col = [90, 25], speed = 10", 3);
    PutHero({0.5f, 1.02f});
    Respawn();
    const Enemy& broom = Foe();
    ASSERT_TRUE(StepUntil(Gone));
    EXPECT_THAT(broom.Position(), IsNear(kHome.x - 30, 4, 0.001));

    Meet("BroomStick", "col = [4, 8]", 3);
    StandAt(0);
    EXPECT_TRUE(FacesRight()) << "with the hero right under it";
}

TEST_F(Creature, TheBroomTakesAShotButNoStompJustAfterATouchAndDivesWhenStomped) {
    Meet("BroomStick", {}, 5);
    StandAt(-8);
    Step(kSecond);
    Touch();
    // Drops the hero onto the broom right after it has hurt him. This landing must not count,
    // while the shot that follows does.
    PutHero(Foe().Position() + Vec2{0, 0.7f}, {0, -5});
    Step(4);
    EXPECT_FALSE(Foe().Dead());
    Shoot(1);
    EXPECT_TRUE(Foe().Dead());

    Respawn();
    StandAt(-8);
    Step(kSecond);
    ASSERT_TRUE(Stomp());
    const Vec2 from = Foe().Position();
    Step(kSecond / 2);
    EXPECT_EQ(Foe().Object().LocalRotation(), 45);
    // In half a second it covers 3.54 along each axis, which is 5 units on the diagonal, or 10
    // units a second.
    EXPECT_THAT(Foe().Position() - from, IsNear(-3.54, -3.54, 0.05));
}

TEST_F(Creature, ABroomKilledWhileItWaitsIsRevived) {
    Meet("BroomStick", "col = [4, 3]", 2);
    // The hero stays outside the zone, so the shot kills a broom that has not yet taken off.
    StandAt(-6);
    Shoot();
    EXPECT_LT(TimeUntil(Gone), 1.05);
    Respawn();
    EXPECT_FALSE(Gone() || Foe().Dead());

    // A zone smaller than its body lets a stomp or a shielded touch reach it first.
    for (const bool stomped : {true, false}) {
        SCOPED_TRACE(stomped ? "stomped" : "touched");
        Meet("BroomStick", "col = [0.1, 0.1]", 2);
        if (stomped) {
            ASSERT_TRUE(Stomp());
        } else {
            Hero().addBuff(PlayerPlatformerController::BuffSort::Shield);
            Touch();
        }
        EXPECT_TRUE(Foe().Dead());
        EXPECT_TRUE(StepUntil(Gone));
        Respawn();
        EXPECT_FALSE(Gone() || Foe().Dead());
    }
}

// The frog makes its count of hops towards the marker's side and then as many back. With a count
// of 0 it sets off to the opposite side and alternates single hops. The apex grows in steps with
// the hop length: 1.839 and 2.452 are one and a half times and twice 1.226.
TEST_F(Creature, TheFrogHopsItsCountEachWayAndLongHopsAreHigher) {
    struct Case {
        int count;
        float hop, apex;
        std::vector<int> landings;  ///< In hops from the start.
    };
    const std::vector<int> twoEachWay{1, 2, 1, 0, 1};
    for (const auto& [count, hop, apex, landings] : {Case{2, -2, 1.226f, twoEachWay},
                                                     {2, 3.75f, 1.839f, twoEachWay},
                                                     {2, -6, 2.452f, twoEachWay},
                                                     {0, -2, 1.226f, {-1, 0, -1, 0}}}) {
        SCOPED_TRACE(fmt::format("{} hops of {}", count, hop));
        Meet("Gerogero",
             fmt::format("SoLanNhay = {}, waittime = 0.2, targetTransform = [{}, 0]", count, hop));
        StandAt(hop > 0 ? -5 : 5);
        for (const int landing : landings) {
            // With hops of 3.75, the landings 1, 2, 1, 0, 1 lie 3.75, 7.5, 3.75, 0 and 3.75 from
            // home.
            const float from = Foe().Position().x, to = kHome.x + hop * float(landing);
            ASSERT_TRUE(StepUntil([] { return Shows("jump"); }));
            EXPECT_EQ(FacesRight(), to > from);
            // Watches 0.9 seconds of the jump and takes the height of the space it covered as the
            // apex. The landing must follow within 0.12 seconds after that.
            EXPECT_NEAR(Roam(Foe(), 0.9f).Size().y, apex, 0.1);
            EXPECT_LT(TimeUntil([] { return Shows("landing"); }), 0.12);
            EXPECT_THAT(Foe().Position(), IsNear(to, 0.95, 0.02));
        }
    }
}

TEST_F(Creature, TheFrogHopsOnUnseenAndUnheardAndIsNotRestartedWhileItDies) {
    Meet("Gerogero");
    const AudioSource& voice = *Find<Gerogero>().audioSource;
    StandAt(-6);
    ASSERT_TRUE(StepUntil([&] { return !voice.Muted(); }));
    EXPECT_LT(TimeUntilHeard("GerogeroJump"), 3);
    StandAt(-30);
    // The frog keeps moving while the hero is far away; only its picture and its voice are
    // switched off.
    EXPECT_GT(Roam(Foe(), 4).Size().x, 1.9);
    EXPECT_FALSE(Drawn());
    EXPECT_TRUE(voice.Muted());

    StandAt(-8);
    ASSERT_TRUE(StepUntil([] { return Shows("idle2"); }));
    ASSERT_TRUE(StepUntil([] { return Foe().Position().y > 1.8; }));
    ASSERT_TRUE(Stomp());
    const Vec2 place = Foe().Position();
    // Leaving and coming back would normally hide and wake the frog. While it dies this must
    // neither restart it nor move it, even though it hangs in mid-air.
    StandAt(-30);
    StandAt(-8);
    EXPECT_NEAR(TimeUntil(Gone), 0.42, 0.04);
    EXPECT_EQ(Foe().Position(), place);
}

}  // namespace
