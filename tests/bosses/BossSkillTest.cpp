// Each boss's three skills, by their numbers.
#include <set>

#include "bosses/BossBoar.h"
#include "bosses/BossKuma.h"
#include "bosses/BossPharaoh.h"
#include "bosses/BossRooster.h"
#include "bosses/BossTest.h"
#include "bosses/BossWolf.h"
#include "bosses/props/Rock.h"
#include "bosses/props/Thunder.h"
#include "bosses/props/Warning.h"
#include "bosses/props/WeaponBoar.h"
#include "enemies/land/missiles/BulletKong.h"

using testing::FloatNear;
using testing::Pointwise;

namespace {

// Pairs the values off in order and wants equal counts, so the expected list must follow the order
// in which XsOf meets the props.
auto AreAt(std::vector<float> xs) {
    return Pointwise(FloatNear(0.01f), xs);
}

TEST_F(BossTest, EverySkillHurtsAHeroWhoStandsStillButNotWithoutWarning) {
    for (const char* kind : {"BossRooster", "BossWolf", "BossKuma", "BossBoar", "BossPharaoh"}) {
        for (int skill = 1; skill <= Boss::kSkills; ++skill) {
            SCOPED_TRACE(fmt::format("{}, skill {}", kind, skill));
            Fight(kind);
            Force(skill, kBossX - 4);
            EXPECT_GE(Until([] { return Hero().Health() < 3; }), 0.4f * kSecond);
        }
    }
}

TEST_F(BossTest, RoosterDashesAndDivesToWhereTheHeroWas) {
    const auto& rooster = Fight<BossRooster>("BossRooster");
    Rehearse(1, 8);
    // The hero is moved before a single step runs, so a dash that ends at 8 shows that the target
    // was taken when the skill began.
    PlaceHero(3);
    EXPECT_NEAR(UntilRest(), TicksFor(kBossX - 8, rooster.speedSkill1), 2);
    EXPECT_EQ(BossAt().x, 8);

    Rehearse(3, 14);
    PlaceHero(3);
    // The rooster now stands at 8 with his target on the right, so he hops half a unit that way
    // and three up. The dive to 14 is then the slant of 5.5 and 3, about 6.26 units.
    UntilPlaying("skill3middle");
    EXPECT_LT(Distance(BossAt(), {8.5f, kFloor + 3}), 0.1f);
    EXPECT_NEAR(UntilPlaying("skill3end"), TicksFor(Distance({8.5f, 3}, {14, 0}), rooster.speedSkill3), 2);
    UntilRest();
    EXPECT_EQ(BossAt(), (Vec2{14, kFloor}));

    Rehearse(3, 14);
    UntilPlaying("skill3middle");
    EXPECT_LT(Distance(BossAt(), {14.5f, kFloor + 3}), 0.1f) << "level with him, he hops to the right";
    UntilRest();
    EXPECT_EQ(BossAt(), (Vec2{14, kFloor}));
    EXPECT_THAT(Sounds(),
                testing::IsSupersetOf({"roosterBayLen", "roosterBayDap", "roosterOnGround", "roosterMoMo"}));
}

TEST_F(BossTest, RoosterBowlsTheWayHeFacesEvenAtADeadHero) {
    for (const auto& [heroX, dead] : {std::pair{3.f, false}, {23.f, false}, {3.f, true}}) {
        Fight("BossRooster");
        Rehearse(2, heroX);
        if (dead) Hero().DeadFull();
        UntilOut<BulletKong>(1);
        Step(kSecond / 2);
        EXPECT_NEAR(XsOf<BulletKong>().at(0), kBossX + (heroX < kBossX ? -4.35f : 4.35f), 0.3f);
    }
}

TEST_F(BossTest, RoostersBallHurtsAHeroOnTheGroundAndBouncesOneWhoComesDownOnIt) {
    struct Case {
        float heroX;
        std::string_view walk;
    };
    for (const auto& [heroX, walk] : {Case{kBossX - 4, ""}, {kBossX - 10, ""}, {kBossX - 8, "right"}}) {
        SCOPED_TRACE(fmt::format("{} {}", heroX, walk));
        Fight("BossRooster");
        Force(2, heroX);
        if (!walk.empty()) Do(fmt::format("down {}", walk));
        UntilOut<BulletKong>(1);
        const BulletKong& ball = *FindActive<BulletKong>().at(0);
        Until([&] { return !ball.Live(); });
        EXPECT_EQ(Hero().Health(), 2);
        EXPECT_EQ(TimesHeard("PlayerJump"), 0);
        EXPECT_EQ(TimesHeard("bulletRoosterCollision"), 1);
        if (!walk.empty()) Do(fmt::format("up {}", walk));
    }
    for (const float speed : {5.f, 30.f, 60.f, 90.f}) {
        SCOPED_TRACE(speed);
        Fight("BossRooster");
        Force(2, kBossX - 8);
        UntilOut<BulletKong>(1);
        const BulletKong& ball = *FindActive<BulletKong>().at(0);
        Step(kSecond / 2);  // clear of the rooster
        EXPECT_TRUE(FallOn(*ball.Object().Get<Collider>(), speed, kHigh));
        EXPECT_EQ(Hero().Health(), 3);
    }

    // So a jump just before it comes is a dodge: over it, or down on it.
    for (const float gap : {0.8f, 1.2f, 1.6f, 2.f}) {
        SCOPED_TRACE(gap);
        Fight("BossRooster");
        Force(2, kBossX - 10);
        UntilOut<BulletKong>(1);
        const BulletKong& ball = *FindActive<BulletKong>().at(0);
        // The ball rolls in from the right, so the gap shrinks until the jump is due. After it the
        // wait ends when the ball is spent or two units behind him, which covers both ways of
        // dodging.
        Until([&] { return ball.Position().x - Hero().Position().x < gap; });
        Jump();
        Until([&] { return !ball.Live() || ball.Position().x < Hero().Position().x - 2; });
        EXPECT_EQ(Hero().Health(), 3);
    }
}

TEST_F(BossTest, WolfPouncesOneShortOfTheHeroOrBitesWhereHeStands) {
    struct Case {
        float heroX, landing;
        int ticks;
    };
    // He lands one unit short on the side he comes from: at 7 for a hero at 6, at 21 for one at
    // 22. Leaps of 8.5 and 5.5 units both take 58 ticks, so distance does not change the time.
    // Within one unit he stays put and bites.
    for (const Case& row :
         {Case{6, 7, 58}, {22, 21, 58}, {kBossX - 1, kBossX, 1}, {kBossX + 0.9f, kBossX, 0}}) {
        const auto& wolf = Fight<BossWolf>("BossWolf");
        Rehearse(1, row.heroX);
        EXPECT_NEAR(UntilPlaying("attack"), row.ticks, 1);
        EXPECT_EQ(BossAt(), (Vec2{row.landing, kFloor}));
        EXPECT_TRUE(wolf.hitbox->Enabled());
        UntilRest();
        EXPECT_FALSE(wolf.hitbox->Enabled());
    }
}

TEST_F(BossTest, WolfLandsFromALeapThatMissesItsTarget) {
    const auto& wolf = Fight<BossWolf>("BossWolf");
    Rehearse(1, 6);
    Step(10);
    // Without sideways speed he comes down well short of 7. He must still bite within a second and
    // stand exactly on the landing place, so the skill may not wait for the flight to bring him
    // there.
    wolf.body->SetVelocity({0, wolf.body->Velocity().y});
    EXPECT_LT(UntilPlaying("attack"), kSecond);
    EXPECT_EQ(BossAt(), (Vec2{7, kFloor}));
}

TEST_F(BossTest, WolfSlamsThreeTimesOnAMarkerUnlessTheHeroDies) {
    Fight("BossWolf");
    Rehearse(2, 8);
    // Each landing is a tenth short on the side the wolf comes from: from 15.5 to 8.1, from 8.1 to
    // 19.9, from 19.9 to 4.1. The hero leaves once the marker shows, and the slam must still hit
    // the marker.
    for (const auto& [heroX, landing] : {std::pair{8.f, 8.1f}, {20.f, 19.9f}, {4.f, 4.1f}}) {
        PlaceHero(heroX);
        UntilOut<Warning>(1);
        EXPECT_THAT(XsOf<Warning>(), AreAt({landing}));
        PlaceHero(12);
        EXPECT_GT(UntilPlaying("attack"), 0.8f * kSecond);
        EXPECT_EQ(BossAt(), (Vec2{landing, kFloor}));
        // The old marker has to be gone, or it would satisfy the next round's wait for one marker.
        UntilOut<Warning>(0);
    }
    UntilRest();
    EXPECT_EQ(TimesHeard("wolfChem"), 3);

    Rehearse(2, 12);
    UntilPlaying("attack");
    Hero().DeadFull();
    UntilRest();
    EXPECT_EQ(TimesHeard("wolfChem"), 1);
}

TEST_F(BossTest, WolfPushesAGrowingSnowballFromTheFarWall) {
    const auto& wolf = Fight<BossWolf>("BossWolf");
    Rehearse(1, kLeftWall + 1.5f);
    UntilRest();
    ASSERT_EQ(BossAt().x, kLeftWall + 2.5f) << "just near enough to count as at the left wall";

    Rehearse(3, 12);
    UntilOut<SnowBall>(1);
    EXPECT_NEAR(BossAt().x, kRightWall - 1, 0.01f);
    const GameObject& ball = wolf.snowBall->Object();
    // Both are taken as the ball appears, for growth and lead are checked as differences from
    // them. By the end each has gained 0.75.
    const float size = ball.LocalScale().x, ahead = BossAt().x - ball.Position().x;
    Step(kSecond);
    EXPECT_NEAR(ball.LocalScale().x, size + 0.4f, 0.01f);
    EXPECT_NEAR(BossAt().x, kRightWall - 1 - wolf.pushspeed - 0.2f, 0.1f);
    UntilPlaying("snow3");
    EXPECT_NEAR(BossAt().x, kLeftWall + 3, 0.01f);
    EXPECT_FLOAT_EQ(ball.LocalScale().x, size + 0.75f);
    EXPECT_NEAR(BossAt().x - ball.Position().x, ahead + 0.75f, 0.01f)
        << "it stays ahead of him when full-grown";
    EXPECT_FALSE(wolf.snowBox->Enabled());
    UntilRest();
    EXPECT_TRUE(!ball.ActiveSelf() && wolf.snowBox->Enabled());
}

TEST_F(BossTest, WolfKilledInAPushLeavesHisSnowballToBreakWhereItRolled) {
    auto& wolf = Fight<BossWolf>("BossWolf", "cooldown = 600, totalhealth = 1");
    Rehearse(3, 12);
    UntilPlaying("snow2");
    Step(kSecond / 2);
    const GameObject& ball = wolf.snowBall->Object();
    const Vec2 rolled = ball.Position();
    // With a total health of 1 this one call kills him. The ball has to stay put, go into its
    // breaking animation and vanish before the level counts as won.
    wolf.addHealth();
    Step(kSecond / 2);
    EXPECT_LT(Distance(ball.Position(), rolled), 0.01f) << "it does not rise with him";
    EXPECT_EQ(wolf.snowBall->sklanm->Current(), wolf.snowBall->breaking);
    EXPECT_FALSE(wolf.snowBox->Enabled());
    Until([&] { return !ball.ActiveSelf(); });
    EXPECT_FALSE(Level().Won());
}

TEST_F(BossTest, BearSwingsWhereTheHeroWasAndStunsJustBeyondTheHammer) {
    Fight("BossKuma");
    Force(1, 10);
    // The swing was aimed at 10, so he stops at 11. That leaves the hero 2.3 units away, where he
    // is stunned but keeps his health.
    PlaceHero(8.7f);
    UntilRest();
    EXPECT_EQ(BossAt().x, 11);
    EXPECT_EQ(TimesHeard("PlayerStun"), 1);
    EXPECT_EQ(Hero().Health(), 3);

    Rehearse(1, 12.5f);
    EXPECT_EQ(Playing(), "skill1");
}

TEST_F(BossTest, BearThrowsHisHammerToTheWallAndFetchesIt) {
    const auto& bear = Fight<BossKuma>("BossKuma");
    Rehearse(2, 20);
    UntilOut<Hammer>(1);
    const Vec2 hand = bear.hammer->Position(), landing{kRightWall - 0.5f, hand.y};
    EXPECT_NEAR(UntilPlaying("skill2run"), TicksFor(landing.x - hand.x, bear.speedSkill2), 2);
    EXPECT_EQ(BossAt().x, kBossX);
    EXPECT_FALSE(bear.colHammerfly->Enabled());
    UntilPlaying("skill2start");
    EXPECT_LT(Distance(bear.hammer->Position(), landing), 0.01f);
    EXPECT_NEAR(BossAt().x, landing.x - 1.5f - std::abs(hand.x - kBossX), 0.01f);
    UntilRest();
    EXPECT_TRUE(FindActive<Hammer>().empty());
}

TEST_F(BossTest, BearBringsDownARockOnEachThirdAndChargesThroughThem) {
    // His bounds are 3 and 23.
    const std::pair<float, std::vector<float>> cases[] = {{11, {6.33f, 11, 19.67f}},
                                                          {2.5f, {6.33f, 13, 19.67f}}};
    // Thirds of the 20 units between the bounds have their middles at 6.33, 13 and 19.67. A hero
    // at 11 is in the middle third and draws its rock onto himself; at 2.5 he is outside the
    // bounds, so all three rocks keep to the middles.
    for (const auto& [heroX, drops] : cases) {
        const auto& bear = Fight<BossKuma>("BossKuma");
        Rehearse(3, heroX);
        UntilOut<Rock>(3);
        EXPECT_NEAR(BossAt().x, kLeftWall + 1, 0.01f);
        EXPECT_THAT(XsOf<Rock>(), AreAt(drops));
        EXPECT_THAT(XsOf<Warning>(), AreAt(drops));
        EXPECT_NEAR(Until([&] { return TimesHeard("stoneOnGround") > 0; }), TicksFor(9.8f, 19.6f), 1);
        EXPECT_NEAR(Find<Rock>().Position().y, kFloor + 0.2f, 0.01f);
        UntilPlaying("idle");
        EXPECT_NEAR(UntilPlaying("skill3run"), 1.5f * kSecond, 1);
        // He charges from 2 to the right bound at 23, which makes the 21 units.
        EXPECT_NEAR(UntilRest(), TicksFor(21, bear.speedSkill3), 2);
        EXPECT_FALSE(bear.colHammerhand->Enabled());
        UntilOut<Rock>(0);
    }
}

TEST_F(BossTest, AFallingRockHurtsAHeroWhoJumpsIntoIt) {
    Fight("BossKuma");
    Force(3, 20);
    PlaceHero(11);
    UntilOut<Rock>(3);
    Jump();
    Step(kSecond / 2);
    EXPECT_EQ(Hero().Health(), 2);
}

TEST_F(BossTest, BoarChargesToWithinTwoThenSlidesAndStrikesTheWayHeFaced) {
    const auto& boar = Fight<BossBoar>("BossBoar");
    Force(1, 8);
    UntilPlaying("skill1");
    const float halted = BossAt().x;
    EXPECT_NEAR(halted, 9.93f, 0.07f);
    // The hero is now behind him. The slide must go on to the left and the blow must miss, which
    // his health can show because Force left his collider on.
    PlaceHero(12);
    EXPECT_NEAR(UntilRest(), boar.sklanm->Length("skill1") / 1.5f * kSecond, 2);
    EXPECT_NEAR(halted - BossAt().x, 0.36f, 0.03f);
    EXPECT_EQ(Hero().Health(), 3);
}

TEST_F(BossTest, BoarRunsThreePassesAndKicksAcrossTheArena) {
    const auto& boar = Fight<BossBoar>("BossBoar");
    Rehearse(2, 13);
    // He begins each turn about 1.93 short of the bound and skids the rest. The run playing again
    // marks the end of the skid.
    for (const float bound : {2.f, 24.f, 2.f}) {
        UntilPlaying("skill2flip");
        EXPECT_NEAR(std::abs(BossAt().x - bound), 1.93f, 0.08f);
        UntilPlaying("run");
        EXPECT_NEAR(BossAt().x, bound, 0.2f);
    }
    UntilPlaying("skill2attack");
    EXPECT_LT(Distance(BossAt(), {8.07f, kFloor + 0.1f}), 0.08f);
    // The kick carries him from about 8 to 24, hence 16 units.
    EXPECT_NEAR(UntilRest(), TicksFor(16, boar.speedRun2), 2);
    EXPECT_LT(Distance(BossAt(), {24, kFloor}), 0.01f);

    // Already at the bound that he faces, he skids there at once, and still turns three times.
    Rehearse(2, kRightWall - 0.5f);
    UntilPlaying("skill2flip");
    EXPECT_LT(Distance(BossAt(), {24, kFloor}), 0.01f);
    UntilRest();
    EXPECT_EQ(TimesHeard("boarDriftQuayDau"), 3);
    // Turns at 24, 2 and 24 leave the kick heading left, so he ends at 2.
    EXPECT_LT(Distance(BossAt(), {2, kFloor}), 0.01f);

    Rehearse(2, 13);
    UntilPlaying("skill2flip");
    Hero().DeadFull();
    UntilRest();
    EXPECT_EQ(TimesHeard("boarDriftQuayDau"), 1);
}

TEST_F(BossTest, BoarThrowsFourToSevenThingsThatBounceOnceNearTheHero) {
    Fight("BossBoar");
    Rehearse(3, 10);
    UntilOut<WeaponBoar>(1);
    EXPECT_NEAR(BossAt().x, kRightWall - 1, 0.01f);
    const auto& weapon = Find<WeaponBoar>();
    EXPECT_NEAR(Until([&] { return TimesHeard("boxWeaponOnGround") > 0; }), kSecond, 2);
    const Vec2 landed = weapon.Position();
    EXPECT_LE(Distance(landed, {10, kFloor}), 1);
    EXPECT_NEAR(Until([&] { return !weapon.Object().ActiveSelf(); }), kSecond, 2);
    EXPECT_NEAR(weapon.Position().x, landed.x - 1, 0.05f);

    std::set<int> volleys;
    // Each pass waits out the volley started before it, counts its throws and starts another. The
    // set holds distinct counts in ascending order, so the match below needs 4, 5, 6 and 7 all to
    // turn up and nothing else. The last pass leaves a volley running for the check on the hero's
    // death.
    for (int i = 0; i < 30; ++i) {
        UntilRest();
        volleys.insert(TimesHeard("boarShootOne"));
        EXPECT_EQ(TimesHeard("boarShootUltimate"), 0);
        Rehearse(3, 10);
    }
    EXPECT_THAT(volleys, testing::ElementsAre(4, 5, 6, 7));

    UntilPlaying("skill3attack");
    // Killed after the first throw, the hero gets the ultimate one as the second and last.
    Hero().DeadFull();
    UntilRest();
    EXPECT_EQ(TimesHeard("boarShootOne"), 1);
    EXPECT_EQ(TimesHeard("boarShootUltimate"), 1);
    EXPECT_TRUE(std::ranges::any_of(FindActive<WeaponBoar>(),
                                    [](const WeaponBoar* thrown) { return thrown->icon[3]->ActiveSelf(); }));
}

TEST_F(BossTest, PharaohCallsThreeWavesOfLightningAroundWhereTheHeroStood) {
    const std::pair<float, std::vector<std::vector<float>>> cases[] = {
        {2.9f, {{2.9f, 4.9f, 6.9f}, {3.9f, 5.9f, 7.9f}, {2.9f, 4.9f, 6.9f}}},
        {23.1f, {{23.1f, 21.1f, 19.1f}, {22.1f, 20.1f, 18.1f}, {23.1f, 21.1f, 19.1f}}},
        {10, {{10, 12, 8}, {9, 11, 13}, {9, 11, 7}}}};
    // Bolts stand two units apart. For a hero at 10 the first wave falls on both sides of him, but
    // at 2.9 a bolt to his left would strike at 0.9, beyond the wall at 1, so the row runs inward;
    // 23.1 mirrors this. The second wave shifts by one unit into the gaps of the first.
    for (const auto& [heroX, waves] : cases) {
        Fight("BossPharaoh");
        Rehearse(1, heroX);
        UntilOut<Warning>(3);
        EXPECT_NEAR(BossAt().x, heroX < kBossX ? kRightWall - 1 : kLeftWall + 1, 0.01f);
        EXPECT_EQ(FacesRight(), heroX > kBossX);
        PlaceHero(16);
        for (int wait = kSecond / 2; const auto& wave : waves) {
            // The first wave comes half a second after the markers and the others a second apart,
            // since exchange hands out the old wait and leaves a full second. Stopping two ticks
            // early shows that no bolt comes too soon.
            Step(std::exchange(wait, kSecond) - 2);
            EXPECT_TRUE(FindActive<Thunder>().empty());
            Step(2);
            EXPECT_THAT(XsOf<Thunder>(), AreAt(wave));
        }
        EXPECT_EQ(Playing(), "skill1end");
    }
}

TEST_F(BossTest, PharaohsLightningStopsWithEitherDeath) {
    for (const bool bossDies : {true, false}) {
        Boss& boss = Fight("BossPharaoh", "cooldown = 600, totalhealth = 1");
        Rehearse(1, 10);
        UntilOut<Warning>(3);
        bossDies ? boss.addHealth() : Hero().DeadFull();
        // Two ticks past the first wave's time. A dead hero still gets that wave, while the boss's
        // death stops even this one. A second later the next wave would be due, and there must be
        // none.
        Step(kSecond / 2 + 2);
        EXPECT_EQ(FindActive<Thunder>().size(), bossDies ? 0u : 3u);
        Step(kSecond);
        EXPECT_TRUE(FindActive<Thunder>().empty());
    }
}

TEST_F(BossTest, PharaohsStormCannotBeHurtAndThrowsTheHeroOnce) {
    const auto& pharaoh = Fight<BossPharaoh>("BossPharaoh");
    Force(2, 10);
    EXPECT_TRUE(pharaoh.head->Enabled());
    UntilPlaying("skill2loop");
    EXPECT_FALSE(pharaoh.head->Enabled() || pharaoh.col->Enabled() || pharaoh.weapon->Enabled());
    // The storm runs from 15.5 to 2, and the hero it has caught must still be more than five units
    // up when it ends.
    EXPECT_NEAR(UntilPlaying("skill2end"), TicksFor(kBossX - 2, pharaoh.speedSkill2), 2);
    EXPECT_GT(Hero().Position().y, kFloor + 5);
    UntilRest();
    EXPECT_TRUE(pharaoh.head->Enabled() && pharaoh.col->Enabled() && pharaoh.weapon->Enabled());
    Step(2 * kSecond);
    EXPECT_EQ(Hero().Health(), 2);
}

TEST_F(BossTest, PharaohsGlareStunsAndHisSpearFollows) {
    const auto& pharaoh = Fight<BossPharaoh>("BossPharaoh");
    Force(3, 8);
    // The glare holds him without costing health and switches off once it has caught him; the lost
    // health comes from the spear after it.
    Until([&] { return TimesHeard("PlayerStun") > 0; });
    EXPECT_EQ(Hero().Health(), 3);
    EXPECT_FALSE(pharaoh.glare->Enabled());
    UntilPlaying("skill3stuned");
    EXPECT_EQ(Hero().Health(), 2);
    UntilRest();
    EXPECT_NEAR(BossAt().x, kLeftWall + 1, 0.01f);
}

TEST_F(BossTest, PharaohMakesNoSoundThroughHisSkillsHisHitsAndHisDeath) {
    Boss& pharaoh = Fight("BossPharaoh", "cooldown = 600, totalhealth = 2");
    EXPECT_FALSE(pharaoh.audioSource || pharaoh.Object().Get<AudioSource>());
    Hero().col->SetEnabled(false);
    ClearLog();
    for (int skill = 1; skill <= Boss::kSkills; ++skill) {
        // Rehearse would clear the log between skills, so the hero is placed and the skill started
        // directly. His collider is off, which keeps sounds of his own hurt out of the log.
        PlaceHero(8);
        pharaoh.Attack(skill);
        UntilRest();
    }
    pharaoh.addHealth();
    Step(kSecond);
    pharaoh.addHealth();
    Until([&] { return !pharaoh.Object().ActiveSelf(); });
    EXPECT_EQ(Sounds(), std::vector<std::string>{"WinSound"}) << "only the level's, as he fades out";
}

}  // namespace
