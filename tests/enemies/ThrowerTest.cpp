/*
 * Checks the throwing enemies and their missiles: stuns and the health bar, the timing of a throw,
 * level and arced flight, and what a missile does on meeting the hero, his boomerang, the ground
 * or nothing. The tests place an enemy, often with speed 0 so that distances hold, then set the
 * hero's distance, which decides whether and how it throws, and follow the missile to its end.
 * Times run from one sound or event to the next and build on the wind-ups below, so a step added
 * in between shifts the expected numbers. Missiles come from a pool, so a reference is still read
 * after the flight has ended.
 */
#include "enemies/EnemyTest.h"
#include "enemies/land/missiles/BulletKong.h"
#include "enemies/land/missiles/BulletPig.h"
#include "enemies/land/throwers/Kong.h"
#include "engine/render/Sprite.h"

namespace {

class Throwing : public EnemyTest {
protected:
    // From the start of the throw to the release.
    static constexpr float kMonkeyWindUp = 0.5f, kPigWindUp = 0.6f;

    // Takes the first active missile, even one already in flight, so an earlier one must have
    // ended before the call. With none active, at throws and ends the test, where the EXPECT alone
    // would let it run on.
    Missile& AwaitMissile() {
        EXPECT_TRUE(StepUntil([] { return !FindActive<Missile>().empty(); }));
        return *FindActive<Missile>().at(0);
    }
    // A failed ASSERT returns from this helper alone; the calling test goes on.
    void AwaitEnd(const Missile& missile) {
        ASSERT_TRUE(StepUntil([&] { return !missile.Live(); }));
    }
};

TEST_F(Throwing, AHitStunsShowsTheBarAndShieldsFromTheNextForAMoment) {
    struct Case {
        std::string_view kind;
        bool stomp;
        float stun;
    };
    for (const auto& [kind, stomp, stun] :
         {Case{"Kong", true, 0.5f}, {"Kong", false, 0.3f}, {"Pig", true, 0.3f}, {"Pig", false, 0.3f}}) {
        SCOPED_TRACE(fmt::format("{}, stomped: {}", kind, stomp));
        Meet(kind, "maxHealth = 4, timeSlideHide = 1");
        const auto& tough = Find<ToughWalker>();
        StandAt(-10);
        EXPECT_FALSE(tough.slideHealth->ActiveSelf());
        // Both arms of the conditional must be void, and Stomp returns a bool.
        stomp ? void(Stomp()) : Shoot();
        const float x = tough.Position().x;
        StandAt(-10);
        Shoot();
        // The first hit took the bar from 4 of 4 to 3 of 4. The second, inside the stun, must
        // change neither the bar nor the count of hit sounds.
        EXPECT_EQ(tough.slideFill->fillAmount, 0.75);
        EXPECT_EQ(TimesHeard(std::string(kind) + "Hit"), 1);
        // Ticks already spent when the clock starts: about one left of the hit itself, two in
        // StandAt and two in the second shot.
        constexpr float kSinceTheHit = 5.f / kSecond;
        EXPECT_NEAR(TimeUntil([&] { return tough.Position().x != x; }) + kSinceTheHit, stun, 0.04);
        // The bar hides one second after the hit, and the stun has used up part of that: after a
        // stun of 0.5 another 0.5 is left, after 0.3 another 0.7.
        EXPECT_NEAR(TimeUntil([&] { return !tough.slideHealth->ActiveSelf(); }), 1 - stun, 0.04);
    }
}

TEST_F(Throwing, ABuffedTouchKillsTheMonkeyAtOnceAndTakesOneStepOffItsBarUnseen) {
    Meet("Kong", "maxHealth = 3");
    const auto& tough = Find<ToughWalker>();
    StandAt(-10);
    Hero().addBuff(PlayerPlatformerController::BuffSort::Speed);
    Touch();
    EXPECT_TRUE(tough.Dead());
    // The touch kills outright, yet the bar loses one step of three, not the whole.
    EXPECT_FLOAT_EQ(tough.slideFill->fillAmount, 2.f / 3);
    EXPECT_FALSE(tough.slideHealth->ActiveSelf());
    EXPECT_TRUE(tough.rigid->Velocity().y > 0) << "it is flung";
}

TEST_F(Throwing, TheMonkeyFollowsToALedgeStandsThereAndKeepsThrowing) {
    constexpr std::string_view kGrid = R"(
..S.............e...........
###################..#######
)";
    Play(Wave(kGrid, Entry("Kong", "speed = 2, sensor = [20, 12]")));
    Hero().addBuff(PlayerPlatformerController::BuffSort::Shield);
    PutHero({22, 1.02f});
    ASSERT_TRUE(StepUntil([] { return Shows("idle"); }));
    // The floor ends at 19, so it stops 0.08 short of the gap that parts it from the hero at 22.
    EXPECT_NEAR(Foe().Position().x, 18.92, 0.05);
    EXPECT_TRUE(FacesRight());
    EXPECT_GT(Find<Kong>().slideHealth->World().xAxis.x, 0) << "the bar is not mirrored";
    // This call just lines the clock up with a throw, so that the next one measures a whole
    // period.
    TimeUntilHeard("KongAttack");
    EXPECT_NEAR(TimeUntilHeard("KongAttack"), 2, 0.04);
    EXPECT_LT(TimeUntilHeard("BulletKongCollision"), 0.6);
    EXPECT_EQ(Hero().Health(), 3);

    PutHero({2, 1.02f});
    Step(5);
    EXPECT_TRUE(Shows("walk"));
}

TEST_F(Throwing, TheMonkeysTimerPausesOutsideTheSensorAndStartsAnewAfterAStun) {
    Meet("Kong", "speed = 0");
    Hero().addBuff(PlayerPlatformerController::BuffSort::Shield);
    StandAt(-6);
    Step(kSecond);
    StandAt(-10);
    Step(3 * kSecond);
    StandAt(-6);
    // One of the two seconds had run before he left, and the three outside do not count, so one
    // second and the wind-up remain.
    EXPECT_NEAR(TimeUntilHeard("KongAttack"), 1 + kMonkeyWindUp, 0.08);
    Step(20);
    Shoot(1);
    // The stun discards what the timer had gathered: 0.3 of stun, a full 2 of cooldown and 0.5 of
    // wind-up make 2.8.
    EXPECT_NEAR(TimeUntilHeard("KongAttack"), 0.3 + 2 + kMonkeyWindUp, 0.06);
}

TEST_F(Throwing, AMissileHurtsAStandingHeroBreaksOnTheBoomerangAndOnlyACoconutBounces) {
    for (const std::string kind : {"Kong", "Pig"}) {
        SCOPED_TRACE(kind);
        Meet(kind, "speed = 0");
        StandAt(-3);
        AwaitEnd(AwaitMissile());
        EXPECT_EQ(Hero().Health(), 2);
        Step(10);
        EXPECT_LT(Hero().Position().x, kHome.x - 3.2);

        Step(kSecond / 2);
        StandAt(-3);
        const Missile& shot = AwaitMissile();
        Shoot(*shot.Object().Get<Collider>());
        EXPECT_FALSE(shot.Live());

        const Missile& trodden = AwaitMissile();
        Step(10);
        // Coming down on a coconut lifts him, on the pig's missile it does not. Neither hurts: his
        // health stays at the 2 that the first missile left.
        EXPECT_EQ(FallOn(*trodden.Object().Get<Collider>(), 10, 0.6f), kind == "Kong");
        // One sound for each of the three missiles: on the hero, on the boomerang and underfoot.
        EXPECT_EQ(TimesHeard("Bullet" + kind + "Collision"), 3);
        EXPECT_EQ(Hero().Health(), 2);
    }
}

// His feet reach out past his body, so they are the first to meet what comes from the side.
TEST_F(Throwing, WhatComesAtAHeroOnTheGroundFromTheSideHurtsHim) {
    struct Case {
        std::string_view kind;
        float dx;
        std::string_view walk;
    };
    for (const auto& [kind, dx, walk] :
         {Case{"Kong", -3, ""}, {"Kong", -6, "right"}, {"Pig", -2, ""}, {"Pig", -5, ""}, {"Pig", -7, ""}}) {
        SCOPED_TRACE(fmt::format("{} from {} {}", kind, dx, walk));
        Meet(kind, "speed = 0");
        StandAt(dx);
        const Missile& missile = AwaitMissile();
        // The key stays down while the missile comes, so he walks towards the thrower. It has to
        // be released at the end of the case, or it would still be held in the next one.
        if (!walk.empty()) Do(fmt::format("down {}", walk));
        ClearLog();
        AwaitEnd(missile);
        EXPECT_EQ(Hero().Health(), 2);
        EXPECT_EQ(TimesHeard("PlayerJump"), 0);
        if (!walk.empty()) Do(fmt::format("up {}", walk));
    }
}

TEST_F(Throwing, AHeroWhoComesDownOnACoconutBouncesAtAnySpeed) {
    // The faster he falls, the further he moves in one step, so the high speeds check that a deep
    // overlap still counts as coming from above.
    for (const float speed : {5.f, 30.f, 60.f, 90.f}) {
        SCOPED_TRACE(speed);
        Meet("Kong", "speed = 0");
        StandAt(-3);
        const Missile& coconut = AwaitMissile();
        Step(5);
        EXPECT_TRUE(FallOn(*coconut.Object().Get<Collider>(), speed, kHigh));
        EXPECT_FALSE(coconut.Live());
        EXPECT_EQ(Hero().Health(), 3);
    }
}

TEST_F(Throwing, ALevelMissileThatMeetsNothingVanishesSilentlyAtItsRange) {
    for (const auto& [kind, range] : {std::pair{"Kong", 15}, {"Pig", 7}}) {
        Meet(kind, "speed = 0");
        StandAt(2.5f);
        const Missile& missile = AwaitMissile();
        const Vec2 from = missile.Position();
        ClearLog();
        // The missile flies to the right, where he stood, so moving him to the left leaves nothing
        // in its way.
        StandAt(-10);
        AwaitEnd(missile);
        EXPECT_THAT(missile.Position() - from, IsNear(range, 0, 0.15)) << kind;
        EXPECT_EQ(TimesHeard(fmt::format("Bullet{}Collision", kind)), 0);
    }
}

TEST_F(Throwing, ThePigLobsAtTheGroundWhereTheHeroWasAndThenWalksForItsCooldown) {
    Meet("Pig", "speed = 0.5");
    StandAt(-10);
    // He hangs 1.5 above the floor, but the missile is expected to land at height 1, on the ground
    // below him.
    PutHero(kHome + Vec2{6, 1.5f});
    Step(3);
    EXPECT_TRUE(FacesRight());
    StandAt(-4);
    // It stands still during the wind-up of 0.6 seconds; 0.4 stays well inside that.
    EXPECT_EQ(Roam(Foe(), 0.4f).Size().x, 0);
    const Missile& missile = AwaitMissile();
    EXPECT_NEAR(TimeUntilHeard("BulletPigCollision"), 1, 0.06);
    EXPECT_THAT(missile.Position(), IsNear(kHome.x + 6, 1, 0.4));
    EXPECT_GT(Roam(Foe(), 1).Size().x, 0.45);
    EXPECT_TRUE(FacesRight()) << "it does not follow him";

    // The same missile, from the pool: nothing of the arc is left in it.
    StandAt(-1);
    ASSERT_EQ(&AwaitMissile(), &missile);
    EXPECT_EQ(Roam(missile, 0.1f).Size().y, 0);
}

TEST_F(Throwing, ThePigHitInItsWindUpThrowsNothingUntilAFullCooldownHasPassed) {
    Meet("Pig", "speed = 0");
    StandAt(-6);
    Step(10);
    Shoot();
    // The throw under way is dropped and not resumed: 0.3 of stun, 2 of cooldown and a new wind-up
    // of 0.6 make 2.9.
    EXPECT_NEAR(TimeUntilHeard("PigAttack"), 0.3 + 2 + kPigWindUp, 0.06);
    EXPECT_EQ(Hero().Health(), 3);
}

// To be at the aim after one second, the launch needs the whole sideways distance as its speed,
// and upwards the height plus half the gravity. For the aim (4, -1) at gravity 1 that is 4 and -1
// + 9.81 / 2 = 3.905.
TEST_F(Throwing, AnArcPassesItsAimASecondAfterItsReleaseHoweverItIsAimed) {
    struct Case {
        Vec2 aim;
        float gravity;
        Vec2 launch;
    };
    for (const auto& [aim, gravity, launch] : {Case{{4, -1}, 1, {4, 3.905f}},
                                               {{0, 4}, 2, {0, 13.81f}},
                                               {{0, -1.5f}, 2, {0, 8.31f}},
                                               {{-6, 2}, 2, {-6, 11.81f}}}) {
        SCOPED_TRACE(fmt::format("at ({}, {})", aim.x, aim.y));
        Meet("Pig");
        const Vec2 from = kHome + Vec2{-12, 2};
        GameObject& thrown = ObjectPoolerManager::Instance->bulletPigPooler->GetPooledObject();
        auto& missile = *thrown.Get<BulletPig>();
        missile.gravity = gravity;
        thrown.SetPosition(from);
        // A pig of no theme has no icon of its own; its missile must not fly unseen.
        missile.Info(0, BulletPig::Flight::Arc, aim.x > 0, from + aim);
        // Gravity, place and aim are set while it is still off, because the launch velocity must
        // be right as soon as it is switched on, before any step.
        thrown.SetActive(true);
        EXPECT_THAT(missile.body->Velocity(), IsNear(launch.x, launch.y, 1e-4));
        Step();
        EXPECT_TRUE(missile.icon[0]->ActiveSelf());
        Step(kSecond - 1);
        EXPECT_THAT(missile.Position() - from, IsNear(aim.x, aim.y, 0.2));
    }
}

TEST_F(Throwing, ThePigsMissileIsItsThemesAndComesBackFromAPit) {
    constexpr std::string_view kGrid = R"(
..S...............e.........
##########......############
)";
    for (const auto& [level, picture] :
         {std::pair{"forest:1", "apple"}, {"cave:1", "geode"}, {"house:1", "teapot"}}) {
        Play(Wave(kGrid, Entry("Pig", "speed = 0")), {"--level", level});
        // He hangs over the pit in cells 10 to 15 just long enough to be aimed at. There is no
        // ground below, so the missile falls past the floor and has to end there.
        PutHero({13, 2});
        Step(3);
        PutHero({2, 1.02f});
        const Missile& missile = AwaitMissile();
        Step();
        // Comparing both ways checks that the theme's icon shows and also that the others are
        // hidden.
        for (const GameObject* icon : missile.Object().Children()) {
            EXPECT_EQ(icon->ActiveSelf(), icon->Get<Sprite>()->GetPicture() ==
                                              Picture(fmt::format("enemies/things/{}", picture)));
        }
        AwaitEnd(missile);
        EXPECT_LT(missile.Position().y, 0);
    }
}

}  // namespace
