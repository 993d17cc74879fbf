/*
 * Checks enemies that walk the ground, with a few flyers for comparison: where they turn, how they
 * fall and ride, how they die and what a revival resets, and how the bomb chases and blasts. Small
 * maps put walls, ledges, pits and platforms at known cells, and the expected positions follow
 * from those cells. The hero is moved by hand between steps, since his distance and side decide
 * whether a corpse fades, which way it flies and where a lit bomb runs. Steps that part him from
 * an enemy before the next touch matter, because a hit comes from a new contact.
 */
#include "enemies/EnemyTest.h"
#include "enemies/land/walkers/Blowit.h"

namespace {

using Walking = EnemyTest;

TEST_F(Walking, TurnsAtWallsAndLedgesUnlessItsPatrolIsLimited) {
    constexpr std::string_view kGrid = R"(
........#...e.......
..S.....#######.....
####################
)";
    Play(Wave(kGrid, Entry("MushroomCap", "speed = 3")));
    // The wall fills cell 8 and the ledge is at 15, so it turns 0.2 from the wall and 0.08 from
    // the edge. Six seconds at speed 3 cover 18, enough for the way there and back.
    const Rect free = Roam(Foe(), 6);
    EXPECT_THAT(free.min, IsNear(9.2, 2, 0.06));
    EXPECT_THAT(free.max, IsNear(14.92, 2, 0.06));

    Play(Wave(kGrid, Entry("MushroomCap", "speed = 3, limited = true, targetTranform = [-6, 0]")));
    // A limited patrol heeds neither wall nor ledge: from 12.5 it goes 6 to the left, through the
    // wall and out over the air at 6.5, without leaving its height of 2.
    const Rect limited = Roam(Foe(), 6);
    EXPECT_THAT(limited.min, IsNear(6.5, 2, 0.001));
    EXPECT_THAT(limited.max, IsNear(12.5, 2, 0.001));
}

TEST_F(Walking, FallsWhenItsGroundGoesAndIsLostInAPit) {
    constexpr std::string_view kGrid = R"(
........e.....e.....
........B.....B.....
....................
..S.................
############.....###
)";
    Play(Wave(kGrid, Entry("MushroomCap", "speed = 0.1") + Entry("Brick", {}, 'B')));
    for (const size_t i : {0u, 1u}) {
        const Vec2 feet = Find<Enemy>(i).Position();
        // The short line down from the feet finds the brick each one stands on.
        Physics::Linecast(feet, feet - Vec2{0, 1}, Foe().mask).collider->SetActive(false);
    }
    // The drop from 4 to 1 goes at a steady 4.9 a second, which gives about 0.61 seconds; a fall
    // that speeds up would take another time.
    EXPECT_NEAR(TimeUntil([] { return Foe().Position().y <= 1; }), 3 / 4.9, 0.04);
    Step(2 * kSecond);
    EXPECT_FALSE(Gone());
    EXPECT_GT(Roam(Foe(), 1).Size().x, 0.05);
    EXPECT_FALSE(Find<Enemy>(1).Object().ActiveSelf());
}

TEST_F(Walking, ARiderStaysOnItsPlatformAndARidingBombBlastsWhereItIs) {
    constexpr std::string_view kGrid = R"(
..........e.............
..........P.............
..S.....................
########################
)";
    Play(Wave(kGrid, Entry("Blowit", "onPlatform = true") + Entry("PlatformAuto", {}, 'P')));
    Rect onDeck;
    for (int tick = 0; tick < 5 * kSecond; ++tick) {
        Step();
        // Local positions are relative to the platform, so its own movement does not count. The
        // rectangle starts at the origin, which the expected range contains anyway.
        onDeck = onDeck.Including(Foe().Object().LocalPosition());
        ASSERT_NEAR(Foe().Position().y, 3, 0.02);
    }
    EXPECT_NEAR(onDeck.min.x, -1.3, 0.05);
    EXPECT_NEAR(onDeck.max.x, 1.3, 0.05);
    // The hero comes from the side nearer the middle of the deck, so that he has the platform
    // under his feet.
    Touch(Foe().Object().LocalPosition().x > 0 ? -1 : 1);
    ASSERT_TRUE(StepUntil(Gone));
    EXPECT_EQ(Hero().Health(), 2);
}

TEST_F(Walking, WhoTurnsOnMeetingAnotherEnemy) {
    struct Case {
        std::string_view kind, keys;
        bool fromBehind, turns;
    };
    constexpr std::string_view kFar = "speed = 0.5, targetTransform = [-9, 0]";
    // The enemy under test starts out facing left, so facing right within two seconds means that
    // it turned. The far target keeps a flyer from turning at the end of its path: at speed 0.5 it
    // covers just 1 of the 9.
    for (const auto& [kind, keys, fromBehind, turns] : {
             Case{"MushroomCap", "speed = 0.5", false, true},
             {"MushroomCap", "speed = 0.5", true, false},
             {"Kong", "speed = 0.5", false, true},
             {"Pig", "speed = 0.5", false, true},
             {"Bat", kFar, false, true},
             {"Beetle", kFar, false, false},
             {"Beetle", kFar, true, true},
         }) {
        SCOPED_TRACE(fmt::format("{}, from behind: {}", kind, fromBehind));
        const std::string other =
            Entry("Beetle", fromBehind ? "targetTransform = [-9, 0]" : "targetTransform = [9, 0]", 'b');
        Play(Wave(Flat(fromBehind ? "..S...............e..b....." : "..S...........b...e........"),
                  Entry(kind, keys) + other));
        // Enemies are found in map order from left to right, so the one under test is the second
        // when the other comes from the front.
        const Enemy& enemy = Find<Enemy>(fromBehind ? 0 : 1);
        EXPECT_EQ(StepUntil([&] { return FacesRight(enemy); }, 2 * kSecond), turns);
    }
}

TEST_F(Walking, TheCorpseFliesAwayFromTheHeroButASnailsFromTheBoomerang) {
    struct Case {
        std::string_view kind, keys;
        float heroDx, vx;
    };
    // A hero right above it counts as on its right.
    for (const auto& [kind, keys, heroDx, vx] : {Case{"MushroomCap", "speed = 0", -8, 2},
                                                 {"MushroomCap", "speed = 0", 0, -2},
                                                 {"Snail", {}, -8, -2}}) {
        Meet(kind, keys);
        StandAt(-8);
        PutHero(Foe().Position() + Vec2{heroDx, heroDx == 0 ? 4.f : 0.02f});
        // The boomerang comes from the right while the hero is on the left, so the sign of the
        // speed tells which of the two the corpse flees.
        Shoot(1);
        EXPECT_EQ(Foe().rigid->Velocity().x, vx) << kind << " with the hero at " << heroDx;
    }
}

TEST_F(Walking, AFlungCorpseFadesOnlyWhileTheHeroIsNear) {
    Meet("MushroomCap", "speed = 0");
    StandAt(-8);
    Shoot(1);
    Step(kSecond / 4);
    StandAt(-38);
    const float alpha = Foe().sklanm->color.a;
    const float height = Foe().Position().y;
    Step(kSecond / 4);
    EXPECT_FALSE(Drawn());
    EXPECT_EQ(Foe().sklanm->color.a, alpha);
    EXPECT_LT(Foe().Position().y, height) << "it falls on unseen";
    StandAt(-8);
    // The fade goes on where it stopped, at one unit of alpha a second, so an alpha of 0.75 would
    // need another 0.75 seconds.
    EXPECT_NEAR(TimeUntil(Gone), alpha, 0.05);
}

TEST_F(Walking, ARevivedWalkerIgnoresTheHeroUntilTheBlowThatKilledItHasWornOff) {
    Meet("MushroomCap", "speed = 0");
    StandAt(-8);
    Hero().addBuff(PlayerPlatformerController::BuffSort::Shield);
    Touch();
    ASSERT_TRUE(Foe().Dead());
    Respawn();
    ASSERT_FALSE(Hero().shield);
    StandAt(-8);
    // The first touch falls within the time the old blow still lasts and does nothing. He then has
    // to step away, so that the second one is a new contact.
    Touch();
    EXPECT_EQ(Hero().Health(), 3);
    Step(kSecond / 5);
    StandAt(-8);
    Touch();
    EXPECT_EQ(Hero().Health(), 2);
}

using Insect = EnemyTest;

TEST_F(Insect, LiesStunnedAndStillHurtsButIsKilledOutrightInTheAir) {
    Meet("InsectBorrowed");
    StandAt(-8);
    Hero().addBumerang(1);
    Do("down attack; step 2; up attack");
    ASSERT_TRUE(StepUntil([] { return Foe().Dead(); }, kSecond)) << "a standing throw meets the lowest enemy";
    // Dead here means stunned: it neither moves nor vanishes in three seconds, and the touch below
    // still costs health.
    EXPECT_EQ(Roam(Foe(), 3).Size(), Vec2{});
    EXPECT_TRUE(Shows("die"));
    Touch();
    EXPECT_EQ(Hero().Health(), 2);

    constexpr std::string_view kGrid = R"(
..S.......e.........
######....#....#####
)";
    Play(Wave(kGrid, Entry("InsectBorrowed", "limited = true")));
    // A limited one walks on past its ledge at 10, so below 9 it has no ground under it.
    ASSERT_TRUE(StepUntil([] { return Foe().Position().x < 9; }));
    Shoot();
    EXPECT_NEAR(TimeUntil(Gone), 1, 0.05);
}

using Bomb = EnemyTest;

TEST_F(Bomb, ShotItStandsAndItsBlastReachesOneAndAHalf) {
    constexpr float kHalfHero = 0.3f;
    for (const auto& [gap, health] : {std::pair{1.4f, 2}, {1.6f, 3}}) {
        Meet("Blowit", "speedLive = 0");
        // The gap runs from the bomb's middle to the hero's near edge, so half his width is added
        // to get his own position. 1.4 is inside the reach of 1.5 and 1.6 outside.
        StandAt(-gap - kHalfHero);
        Shoot(1);
        EXPECT_TRUE(Find<Blowit>().danger->ActiveSelf());
        EXPECT_NEAR(TimeUntilHeard("BlowitDie"), 1.2, 0.05);
        EXPECT_FALSE(Find<Blowit>().danger->ActiveSelf());
        // The sound comes first and the harm later: he is still whole here and loses health by the
        // time the bomb is gone.
        EXPECT_EQ(Hero().Health(), 3);
        ASSERT_TRUE(StepUntil(Gone));
        EXPECT_EQ(Foe().Position().x, kHome.x);
        EXPECT_EQ(Hero().Health(), health);
        EXPECT_TRUE(ObjectPoolerManager::Instance->effectBlowitPooler->CheckPoolerObjectActive());
    }
}

TEST_F(Bomb, TouchedItChasesAsFarAsALedgeAndARevivalPutsItOut) {
    constexpr std::string_view kGrid = R"(
..S.......e.............
##############..########
)";
    Play(Wave(kGrid, Entry("Blowit", "speedLive = 0, speedDead = 4")));
    Touch(1);
    PutHero({20, 1.02f});
    EXPECT_NEAR(Roam(Foe(), 0.5).Size().x, 2, 0.05);
    EXPECT_NEAR(TimeUntilHeard("BlowitDie"), 1, 0.05);
    // Chasing at 4 for the whole 1.5 seconds would take it from 10.5 to 16.5, so it is the ledge
    // at 14 that stops it.
    EXPECT_NEAR(Foe().Position().x, 13.93, 0.05);
    EXPECT_TRUE(FacesRight());

    Respawn();
    EXPECT_TRUE(FacesRight());
    Touch();
    ASSERT_TRUE(Find<Blowit>().danger->ActiveSelf());
    PutHero({20, 1.02f});
    Level().RevivalEnemy();
    // Drops the sound of the first blast, so that the count below is about the revived bomb. Three
    // seconds are twice the time it takes after a touch.
    ClearLog();
    EXPECT_FALSE(Find<Blowit>().danger->ActiveSelf());
    Step(3 * kSecond);
    EXPECT_EQ(TimesHeard("BlowitDie"), 0);
}

}  // namespace
