// What holds for every boss.
#include <set>

#include "bosses/BossBanner.h"
#include "bosses/BossRoster.h"
#include "bosses/BossTest.h"
#include "engine/base/InputError.h"
#include "engine/base/Random.h"
#include "engine/physics/Physics.h"

using testing::Contains;

namespace {

struct Contender {
    std::string kind;
    Theme theme;
    std::string hitSound, dieSound;  ///< Empty for the pharaoh, who is silent.
};

// GoogleTest finds this by its name and prints the boss's kind for a parameter instead of the raw
// bytes of the struct.
void PrintTo(const Contender& contender, std::ostream* out) {
    *out << contender.kind;
}

class EveryBoss : public BossTest, public testing::WithParamInterface<Contender> {
protected:
    void EnterArena(int seed) {
        Launch({"--level", fmt::format("{}:10", NameOf(GetParam().theme)), "--seed", std::to_string(seed)});
        opponent = Find<Boss>();
    }
    // Searches the object and everything below it, since a live collider on a child could still
    // hurt the hero or be hit.
    static bool AnyColliderOn(const GameObject& object) {
        const auto* collider = object.Get<Collider>();
        return (collider && collider->Live()) ||
               std::ranges::any_of(object.Children(),
                                   [](const GameObject* child) { return AnyColliderOn(*child); });
    }

    void ExpectHeard(const std::string& clip, int times) const {
        if (!clip.empty()) {
            EXPECT_EQ(TimesHeard(clip), times) << clip;
        }
    }

    // Needs a boss with one point of health left. The first blow kills him; the further blows and
    // the attack must change nothing, which the counts at the end prove: one death sound, no hit
    // sound and one popup. The log is cleared first so that sounds from earlier in the fight do
    // not count.
    void KillAndExpectOneWin() {
        Boss& boss = *opponent;
        ClearLog();
        for (int blow = 0; blow < 3; ++blow) boss.addHealth();
        boss.Attack(1);
        EXPECT_FALSE(AnyColliderOn(boss.Object()));
        const Vec2 fell = BossAt();
        float top = fell.y;
        int fading = 0;
        while (!Level().Won()) {
            // Until the win he keeps to his hit animation, falls straight down and stays less than
            // 15 units below the place where he was killed.
            ASSERT_TRUE(boss.Dying() && Playing() == boss.hit && BossAt().x == fell.x &&
                        BossAt().y > fell.y - 15);
            top = std::max(top, BossAt().y);
            fading += boss.GetStatus() == Boss::Status::Falling;
            Step();
        }
        // He first hops up by 1.9 units and then falls.
        EXPECT_NEAR(top, fell.y + 1.9f, 0.02f);
        EXPECT_NEAR(fading, 4.f / 3 * kSecond, 1) << "he fades out in 1.33 s";
        // A second more gives a repeated win the time to show itself.
        Step(kSecond);
        EXPECT_FALSE(boss.Object().ActiveSelf());
        ExpectHeard(GetParam().dieSound, 1);
        ExpectHeard(GetParam().hitSound, 0);
        EXPECT_EQ(TimesHeard("ShowPopup"), 1);
    }
};

TEST_P(EveryBoss, IsAnnouncedByHisBannerAndAppearsWithPlay) {
    EnterArena(1);
    Step(kSecond);
    EXPECT_THAT(Texts(), Contains(BossOf(GetParam().theme).title));
    EXPECT_EQ(TimesHeard("BannerBoss"), 1);
    // The boss is in the level from the launch but stays inactive until play begins, so he cannot
    // act behind the banner.
    EXPECT_TRUE(FindActive<Boss>().empty());
    AwaitPlay();
    Step(kSecond);
    EXPECT_EQ(FindActive<Boss>().size(), 1u);
    EXPECT_TRUE(FindActive<BossBanner>().empty());
}

TEST_P(EveryBoss, LosesAPointToASingleJumpOnHisHeadAndToABoomerang) {
    // The cooldown is in seconds, so 600 keeps him resting for the whole test, and each lost point
    // comes from the hero.
    const Boss& boss = Fight(GetParam().kind, "cooldown = 600, totalhealth = 8");
    PlaceHero(kBossX + 3);
    Do("step 10; down left");
    Jump();
    Until([&] { return boss.Health() < 8; });
    Do("up left; step 10");
    // One stomp takes a single point, 8 to 7, even though the hero may touch the head for several
    // ticks.
    EXPECT_EQ(boss.fill->fillAmount, 7.f / 8);
    EXPECT_GT(Hero().Position().y, kFloor + 3) << "he bounces";
    EXPECT_EQ(Hero().Health(), 3);

    PlaceHero(kBossX + 5);
    DataPlayer::bumerang = 1;
    // The attack is held for one tick, and the 60 ticks after it leave the boomerang time to reach
    // him from 5 units away.
    Do("step 60; down attack; step 1; up attack; step 60");
    EXPECT_EQ(boss.Health(), 6);
    ExpectHeard(GetParam().hitSound, 2);
    // The tint of the hit has worn off by now.
    EXPECT_EQ(boss.sklanm->color, kWhite);
}

TEST_P(EveryBoss, KilledInAnyPhaseOfAnySkillWinsTheLevelOnce) {
    const auto begin = [&](int skill) {
        Fight(GetParam().kind, "cooldown = 600, totalhealth = 1");
        Rehearse(skill, 8);
    };
    for (int skill = 1; skill <= Boss::kSkills; ++skill) {
        // The first, a middle and the last tick of each animation that the skill goes through.
        begin(skill);
        std::set<int> moments;
        std::set<Animation> seen;
        // This first run kills nobody. It measures when each animation of the skill begins and how
        // long it lasts.
        for (int tick = 0; opponent->GetStatus() == Boss::Status::Busy;) {
            const Animation phase = Playing();
            const int length = Until([&] { return Playing() != phase; });
            // An animation that begins at tick 20 and lasts 30 gives the moments 20, 40 and 49.
            // One that comes back later in the skill is taken only the first time, and the set
            // drops moments that coincide in a very short one.
            if (seen.insert(phase).second) moments.insert({tick, tick + length * 2 / 3, tick + length - 1});
            tick += length;
        }
        for (const int moment : moments) {
            SCOPED_TRACE(fmt::format("skill {}, tick {}", skill, moment));
            // Each kill needs a new fight, replayed up to the moment; the ticks measured above
            // hold only if the skill runs the same way again.
            begin(skill);
            Step(moment);
            KillAndExpectOneWin();
        }
    }
    for (const Animation phase : {"idle", "walk"}) {
        Fight(GetParam().kind, "totalhealth = 1");
        UntilPlaying(phase);
        KillAndExpectOneWin();
    }
}

TEST_P(EveryBoss, LastsThirtyToNinetySecondsAgainstAHeroWhoKeepsBouncingAndCannotBeHurt) {
    for (int seed = 1; seed <= 5; ++seed) {
        EnterArena(seed);
        AwaitPlay();
        // With his collider off the hero cannot be hurt, so the length of the fight depends on the
        // boss alone.
        Hero().col->SetEnabled(false);
        int ticks = 0;
        for (; !opponent->Dying() && ticks < 90 * kSecond; ++ticks) {
            const float away = BossAt().x - Hero().Position().x;
            // Within 0.3 units of the boss the hero lets go of both keys, which keeps him from
            // jittering from side to side above the head.
            Do(away > 0.3f    ? "up left; down right"
               : away < -0.3f ? "up right; down left"
                              : "up left; up right");
            // Jump is pressed on even ticks only, so the key is released in between and each
            // landing can start a new jump.
            Do(Hero().grounded && std::abs(away) < 3 && ticks % 2 == 0 ? "down jump" : "up jump");
            Step();
        }
        // The loop also ends after 90 seconds, so a boss who is dying here has kept the upper
        // limit.
        EXPECT_TRUE(opponent->Dying()) << "seed " << seed;
        EXPECT_GE(ticks, 30 * kSecond) << "seed " << seed;
    }
}

TEST_P(EveryBoss, NeverSticksNorLeavesHisArenaInTenMinutes) {
    for (int seed = 1; seed <= 3; ++seed) {
        EnterArena(seed);
        AwaitPlay();
        const Boss& boss = *opponent;
        const float floor = boss.Position().y;
        // The ray starts one unit above his feet, clear of the floor, and uses his own mask, so it
        // finds the walls that he himself collides with.
        const auto wall = [&](float side) {
            return Physics::Raycast(boss.Position() + Vec2{0, 1}, {side, 0}, 100, boss.mask).point.x;
        };
        const float left = wall(-1), right = wall(1);
        Random whim(seed);
        int sinceRest = 0;
        for (int tick = 0; tick < 600 * kSecond; ++tick) {
            // The hero blunders about, and dies and comes back as often as it takes.
            if (tick % (kSecond / 2) == 0) {
                // The lives are filled up twice a second, so that the hero's deaths do not end the
                // run.
                DataPlayer::alive = 5;
                // The upper end of Range is excluded: 0, 1 or 2 picks left, right or standing
                // still.
                Do(std::array{"up left; down right", "up right; down left",
                              "up left; up right"}[whim.Range(0, 3)]);
                // The hero stops jumping once the boss is down to 8 points, so that stomps do not
                // end the fight before the ten minutes are over.
                Do(whim.Chance(20) && boss.Health() > 8 ? "down jump" : "up jump");
            }
            Step();
            const Vec2 at = boss.Position();
            const bool resting = boss.GetStatus() == Boss::Status::Idle;
            sinceRest = resting ? 0 : sinceRest + 1;
            // At rest he must be exactly at his starting height, with no tolerance, so that small
            // errors cannot add up from skill to skill. A boss who goes 20 seconds without a rest
            // counts as stuck.
            ASSERT_TRUE(at.x > left && at.x < right && at.y > floor - 0.3f && at.y < floor + 12.5f &&
                        (!resting || at.y == floor) && sinceRest < 20 * kSecond)
                << "seed " << seed << ", tick " << tick << ": " << Playing() << " at " << at.x << ", "
                << at.y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Bosses, EveryBoss,
                         testing::Values(Contender{"BossRooster", Theme::Forest, "roosterHit", "roosterDie"},
                                         Contender{"BossWolf", Theme::Snow, "wolfHit", "wolfDie"},
                                         Contender{"BossKuma", Theme::Cave, "kumaHit", "kumaDie"},
                                         Contender{"BossBoar", Theme::House, "boarHit", "boarDie"},
                                         Contender{"BossPharaoh", Theme::Desert, "", ""}),
                         [](const auto& test) { return test.param.kind; });

TEST_F(BossTest, RestsWandersTwoUnitsAndWarnsBeforeASkill) {
    const Boss& boss = Fight("BossRooster", "cooldown = 2");
    EXPECT_NEAR(UntilPlaying("walk"), 2 * kSecond, 3);
    // The alert shows half a second before the skill begins, which is the time the player has to
    // react.
    Until([&] { return boss.alert->Current() == "show"; });
    EXPECT_NEAR(Until([&] { return boss.GetStatus() == Boss::Status::Busy; }), kSecond / 2, 1);
    EXPECT_FLOAT_EQ(std::abs(BossAt().x - kBossX), 2);
}

TEST_F(BossTest, WandersAwayFromAWallAndSparesADeadHero) {
    for (const float corner : {kLeftWall + 1, kRightWall - 1}) {
        const Boss& boss = Fight("BossRooster", "cooldown = 0.2");
        // The skill is started at the given place, one unit from a wall, and he rests there before
        // he wanders.
        Rehearse(1, corner);
        UntilPlaying("walk");
        // The hero dies during the walk, so the walk must end in a rest instead of a skill.
        Hero().DeadFull();
        Until([&] { return boss.GetStatus() != Boss::Status::Wander; });
        EXPECT_EQ(boss.GetStatus(), Boss::Status::Idle);
        // There is no room for two units towards the wall, so the direction is certain: from the
        // left corner he goes right.
        EXPECT_FLOAT_EQ(BossAt().x, corner < kBossX ? corner + 2 : corner - 2);
    }
}

TEST_F(BossTest, HisBodyHurtsThroughAShieldButNotRightAfterAStomp) {
    const Boss& boss = Fight("BossRooster");
    PlaceHero(kBossX, 3);
    Until([&] { return boss.Health() < boss.totalhealth; });
    // The hero is put inside the body right after his stomp; for these three ticks the touch must
    // cost nothing.
    PlaceHero(kBossX);
    Step(3);
    EXPECT_EQ(Hero().Health(), 3);

    PlaceHero(kBossX - 3);
    // A second at a distance lets the grace after the stomp run out, so that the next touch tests
    // the shield alone.
    Step(kSecond);
    Hero().addBuff(PlayerPlatformerController::BuffSort(1));
    ASSERT_TRUE(Hero().Invincible());
    PlaceHero(kBossX - 0.5f);
    Step(2);
    EXPECT_EQ(Hero().Health(), 2);
}

TEST_F(BossTest, AStompRightAfterHisBodyHurtNeitherBouncesNorCounts) {
    const Boss& boss = Fight("BossRooster");
    PlaceHero(kBossX);
    Until([] { return Hero().Health() < 3; });
    // The hero now drops from head height, as for a stomp, but shortly after being hurt.
    PlaceHero(kBossX, 1.9f);
    Step(3);
    EXPECT_EQ(boss.Health(), boss.totalhealth);
    EXPECT_LE(Hero().Position().y, kFloor + 1.9f) << "no bounce";
}

TEST_F(BossTest, APauseHoldsHimStillInASkillAndInHisFade) {
    Boss& boss = Fight("BossRooster", "cooldown = 600, totalhealth = 1");
    // Pauses through the real buttons, checks that place and tint stand still, and returns only
    // when play is running again, so the steps after it count as game time.
    const auto pausedFor = [&](int ticks) {
        Tap("UIController.ButtonPause");
        const Vec2 held = BossAt();
        const Color tint = boss.sklanm->color;
        Step(ticks);
        EXPECT_EQ(BossAt(), held);
        EXPECT_EQ(boss.sklanm->color, tint);
        Tap("SettingManager.ButtonExit");
        ASSERT_TRUE(StepUntil(GameController::Playing));
    };
    Rehearse(1, 3);
    Step(10);
    pausedFor(2 * kSecond);
    UntilRest();
    EXPECT_EQ(BossAt().x, 3);

    boss.addHealth();
    Until([&] { return boss.GetStatus() == Boss::Status::Falling; });
    Step(kSecond / 2);
    // Five seconds are longer than the whole fade of 1.33 s, so a fade that ran on would have won
    // by now. Half a second of it had passed, which leaves about 0.83 s and fits the limit below.
    pausedFor(5 * kSecond);
    EXPECT_FALSE(Level().Won());
    EXPECT_LT(Until([] { return Level().Won(); }), kSecond);
}

TEST_F(BossTest, KeepsHisWoundsThroughTheHerosDeathAndIsNotRespawnedOnto) {
    // The two places differ in whether he is in the way of the respawn: at 6 the hero comes back
    // 10 units to the right of the checkpoint, at kBossX on the checkpoint itself.
    for (const float bossX : {kBossX, 6.f}) {
        const Boss& boss = Fight("BossRooster", "cooldown = 600, totalhealth = 5");
        Rehearse(1, bossX);
        UntilRest();
        PlaceHero(bossX, 1.9f);
        Step(3);
        Hero().DeadFull();
        ASSERT_TRUE(StepUntil([] { return GameController::Playing() && !Hero().dead; }));
        EXPECT_EQ(boss.Health(), 4);
        EXPECT_EQ(BossAt().x, bossX);
        EXPECT_NEAR(Hero().Position().x, Level().checkPoint.x + (bossX == kBossX ? 0 : 10), 0.01f);
    }
}

TEST_F(BossTest, NeedsABossWaveWithWalls) {
    // The first row is closed at both ends but lacks the boss mode; the second has the mode but is
    // open on the right. Each must be refused when the level is loaded.
    for (const auto& [row, keys] :
         {std::pair{"#..S.......B........#", ""}, {"#..S.......B.........", "mode = 'BOSS'"}})
        EXPECT_THROW(LaunchLevel(Wave(Flat(row), "B = { kind = 'BossWolf' }", keys)), InputError);
}

}  // namespace
