// How each sea enemy moves and attacks.

#include "enemies/EnemyTest.h"
#include "enemies/sea/OctopusBullet.h"

namespace {

class SeaEnemies : public EnemyTest {
protected:
    /// Where one that is lifted two cells floats.
    static constexpr Vec2 kAfloat = kHome + Vec2{0, 2.5f};

    static size_t Bullets() { return FindActive<OctopusBullet>().size(); }
    // Each corner is compared by its straight distance from the expected one, so being off by 0.2
    // both ways at once (0.28) already fails a tolerance of 0.25.
    void ExpectRoams(Rect expected, float seconds, float tolerance) {
        const Rect roamed = Roam(Foe(), seconds);
        EXPECT_THAT(roamed.min - kAfloat, IsNear(expected.min.x, expected.min.y, tolerance));
        EXPECT_THAT(roamed.max - kAfloat, IsNear(expected.max.x, expected.max.y, tolerance));
    }
};

TEST_F(SeaEnemies, EachKeepsToItsOwnPath) {
    const std::tuple<const char*, const char*, Rect> cases[] = {
        {"Octopus", "", {}},
        {"PorcupineFish", "", {}},
        {"Surfer", "targetTransform = [5, 3]", {{0, 0}, {0, 3}}},
        {"Surfer", "targetTransform = [0, -2], cooldownUp = 0, cooldownDown = 0", {{0, -2}, {0, 0}}},
        {"Surfer", "targetTransform = [4, 0]", {}},
        {"Dolphin", "targetTransform = [3, 2]", {{0, 0}, {3, 0}}},
        {"JellyFish", "targetTransform = [-2, 3]", {{-2, 0}, {0, 3}}},
        {"JellyFish", "targetTransform = [0, 3]", {{0, 0}, {0, 3}}},
        {"CuttleFish", "target1 = [3, -1], target2 = [-1, 2]", {{-1, -1}, {3, 2}}},
    };
    // The bounds tell which part of a target a kind uses: a Surfer sent to [5, 3] just rises by 3,
    // a Dolphin sent to [3, 2] just swims 3 across, and a JellyFish takes both.
    for (const auto& [kind, keys, bounds] : cases) {
        SCOPED_TRACE(Entry(kind, keys));
        Meet(kind, keys, 2);
        StandAt(-14);
        // The second round shows that it comes back.
        Step(9 * kSecond);
        ExpectRoams(bounds, 9, 0.25f);
    }
}

// In the first round the move is heard after one length of the prepare animation, after a respawn
// it takes two. The third round shows that the slowing does not build up further.
TEST_F(SeaEnemies, ACuttlefishMetAgainGathersItselfAtHalfSpeed) {
    Meet("CuttleFish", "", 2);
    const float prepare = Foe().sklanm->Length("prepare");
    for (const float slowness : {1, 2, 2}) {
        StandAt(-14);
        EXPECT_NEAR(TimeUntilHeard("cuttleFishMove"), slowness * prepare, 0.05) << slowness;
        StandAt(-30);
        Respawn();
    }
}

// Zero targets hold the Surfer and the Dolphin in place, so the hero's distance means the same for
// the three kinds: 14 brings no bullet in two seconds, 4 does.
TEST_F(SeaEnemies, ShootersTurnToTheHeroWarnAndHitHimAtTheirOwnPace) {
    for (const char* kind : {"Octopus", "Surfer", "Dolphin"}) {
        SCOPED_TRACE(kind);
        Meet(kind, kind == std::string_view("Octopus") ? "" : "targetTransform = [0, 0]", 2);
        StandAt(14);
        Step(2 * kSecond);
        EXPECT_EQ(Bullets(), 0u);
        StandAt(4);
        EXPECT_GT(TimeUntilHeard("octopusShoot"), 0.4);
        EXPECT_TRUE(FacesRight());
        // The shield keeps the first bullet from hurting him while the pace is timed; a later one
        // then takes his health from 3 to 2.
        Hero().addBuff(PlayerPlatformerController::BuffSort::Shield);
        EXPECT_NEAR(TimeUntilHeard("octopusShoot"), 2.5, 0.1);
        ASSERT_TRUE(StepUntil([] { return Hero().Health() == 2; }));
    }
}

TEST_F(SeaEnemies, AnOctopusRightAboveTheHeroKeepsItsFacing) {
    Meet("Octopus", "", 2);
    StandAt(0);
    EXPECT_LT(TimeUntilHeard("octopusShoot"), 2);
    EXPECT_FALSE(FacesRight());
}

TEST_F(SeaEnemies, ADolphinTurnsToTheHeroBehindItInHalfASecondAndOnlyThenSpits) {
    Meet("Dolphin", "speed = 0.5", 2);
    StandAt(3);
    Step(kSecond / 4);
    EXPECT_FALSE(FacesRight() || Shows("attack"));
    // A quarter of a second has already gone by, so the quarter measured here makes up the half.
    // The attack must show in the same tick as the new facing.
    EXPECT_NEAR(TimeUntil([] { return FacesRight(); }), 0.25, 0.05);
    EXPECT_TRUE(Shows("attack"));
}

TEST_F(SeaEnemies, ABulletBreaksOnAShieldOnTheGroundAndSilentlyOnTheBoomerang) {
    Meet("Octopus", "", 2);
    // The log is cleared once the bullet is out, so that the sounds counted afterwards are its
    // own.
    const auto awaitBullet = [this] {
        StandAt(-4);
        ASSERT_TRUE(StepUntil([] { return Bullets() > 0; }));
        ClearLog();
    };
    const auto breakSounds = [this] {
        EXPECT_TRUE(StepUntil([] { return Bullets() == 0; }, 2 * kSecond));
        return TimesHeard("bulletEnemyWaterCollision");
    };
    awaitBullet();
    // He leaves the spot the bullet was aimed at, so it flies on to the ground.
    StandAt(2);
    EXPECT_EQ(breakSounds(), 1);
    awaitBullet();
    Step(20);
    Shoot(*FindActive<OctopusBullet>()[0]->Object().Get<Collider>());
    EXPECT_EQ(breakSounds(), 0);
    Hero().addBuff(PlayerPlatformerController::BuffSort::Shield);
    awaitBullet();
    EXPECT_EQ(breakSounds(), 1);
    EXPECT_EQ(Hero().Health(), 3);
}

TEST_F(SeaEnemies, ThePorcupineFishHurtsFurtherOnlyWhileItIsSwollen) {
    Meet("PorcupineFish");
    StandAt(-0.9f);
    EXPECT_LT(TimeUntilHeard("porcupineActive"), 3);
    // The sound comes before the swelling reaches him at 0.9, so he is unhurt here and hurt 20
    // ticks later.
    EXPECT_EQ(Hero().Health(), 3);
    Step(20);
    EXPECT_EQ(Hero().Health(), 2);
    Step(70);
    EXPECT_NEAR(Foe().body->Bounds().Size().x, 0.84, 0.05);
}

TEST_F(SeaEnemies, TheStarfishLungesOnlyAlongAClearLineAndLetsTheBoomerangPass) {
    Play(Wave(R"(
..S.........#.e.....
####################
)",
              Entry("StarFish")));
    Hero().addBumerang(1);
    RunTo(11.4f);
    Step(kSecond);
    EXPECT_EQ(TimesHeard("starFishMove"), 1);
    EXPECT_EQ(Foe().Position().x, 14.5f);

    PutHero({18, 1.02f});
    ASSERT_TRUE(StepUntil([] { return Foe().Position().x > 14.6f; }));
    // It lunges at the spot where he stood, so it must end near 18 although he is already back at
    // 3.
    PutHero({3, 1.02f});
    Step(4 * kSecond);
    EXPECT_THAT(Foe().Position(), IsNear(18, 1.5, 0.1));
    Shoot();
    EXPECT_FALSE(Foe().Dead());
    EXPECT_EQ(FindActive<BulletPlayer>().size(), 1u);
}

TEST_F(SeaEnemies, TheSwordfishDashesOnceHurtsOnceAndWaitsAgainAfterARespawn) {
    Meet("SwordFish");
    StandAt(15);
    EXPECT_FALSE(Drawn());
    StandAt(12);
    EXPECT_TRUE(Drawn() && FacesRight());
    ASSERT_TRUE(StepUntil([] { return Hero().Health() == 2; }));
    Shoot(1);
    EXPECT_FALSE(Foe().Dead());
    ASSERT_TRUE(StepUntil(Gone));

    Respawn();
    Step(kSecond);
    // After the respawn it is active again but undrawn, exactly at its start: the hero is far
    // away, and it appears when he comes near.
    EXPECT_FALSE(Gone() || Drawn());
    EXPECT_EQ(Foe().Position(), (kHome + Vec2{0, 0.5f}));
}

}  // namespace
