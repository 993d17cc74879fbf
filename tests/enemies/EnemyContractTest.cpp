// What all kinds of enemy have in common, and the ways in which each departs from that.

#include "core/config/GameConfig.h"
#include "core/progress/AchievementsDictionary.h"
#include "enemies/EnemyTest.h"
#include "engine/assets/Assets.h"

namespace {

// What one kind of enemy is expected to do. The defaults describe the ordinary case, so a row in
// the table names only the ways in which its kind differs.
struct Row {
    std::string_view kind;
    // The species whose achievement a kill advances. When this is empty, a kill must leave every
    // counter at 0.
    std::optional<Species> counts = {};
    bool countsInTutorial = true;
    int stomps = 1;  ///< That kill it; 0 when it cannot be stomped.
    int shots = 1;   ///< The same for the boomerang.
    // In turn: a touch costs the hero health, a killed body is thrown sideways, it stays hidden
    // and still until he is near, and it moves about once awake.
    bool hurts = true, flung = true, sleeps = true, roams = true;
    bool ambushes = false;  ///< Wakes only in its lane, and then comes for the hero.
};

// The suite takes its test names from this output, so every kind must be unique and consist of
// letters, digits or underscores, as the test framework demands.
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.kind;
}

const Row kRows[] = {
    {.kind = "MushroomCap", .counts = Species::KillMushroomCap, .countsInTutorial = false},
    {.kind = "InsectBorrowed",
     .counts = Species::KillInsectBorrow,
     .countsInTutorial = false,
     .stomps = 0,
     .shots = 2},
    {.kind = "Blowit", .counts = Species::KillBoom, .hurts = false, .flung = false},
    {.kind = "Snail", .stomps = 0},
    {.kind = "Spider", .counts = Species::KillSpider},
    {.kind = "PipEater", .counts = Species::KillPlant, .stomps = 0, .flung = false, .sleeps = false},
    {.kind = "Kong", .counts = Species::KillMonkey, .stomps = 3, .shots = 3},
    {.kind = "Pig", .stomps = 3, .shots = 3},
    {.kind = "Bat", .counts = Species::KillBat},
    {.kind = "Beetle"},
    {.kind = "BroomStick"},
    {.kind = "Gerogero", .counts = Species::KillFrog},
    {.kind = "Octopus", .stomps = 0, .roams = false},
    {.kind = "Surfer", .stomps = 0},
    {.kind = "Dolphin", .stomps = 0},
    {.kind = "CuttleFish", .stomps = 0},
    {.kind = "JellyFish", .stomps = 0},
    {.kind = "PorcupineFish", .stomps = 0, .roams = false},
    {.kind = "StarFish", .stomps = 0, .shots = 0, .roams = false},
    {.kind = "SwordFish", .stomps = 0, .ambushes = true},
};

// Runs each test below once for every row. Begin sets up a fresh level and may be called several
// times in one test; the Expect helpers read the row to decide what must follow.
class EveryEnemy : public EnemyTest, public testing::WithParamInterface<Row> {
protected:
    // Ticks to let pass before the next hit, so that it counts as a separate one.
    static constexpr int kPastDebounce = 14;

    /// Awake, in a level that counts kills, with the hero near but out of its reach.
    void Begin() {
        // Clears the stored progress, so that kills from an earlier round of the same test do not
        // add to the counters.
        Wipe();
        Meet(row.kind);
        Level().Object().AddChild("GameConfig").Add<GameConfig>(Assets::Data("config/GameConfig"));
        Approach();
    }
    void Approach() {
        StandAt(-10);
        // One that never sleeps is met as it comes out of hiding.
        if (!row.sleeps) {
            // It may be out already, so wait until it hides and then for its next appearance. That
            // gives the test a known moment in its cycle.
            ASSERT_TRUE(StepUntil(std::not_fn(Drawn)) && StepUntil(Drawn));
        }
        Step(55);
    }
    void ShootDead() {
        // An enemy that no shot can kill is brought down by a shielded touch instead, so that the
        // callers always get a corpse.
        if (row.shots == 0) {
            Hero().addBuff(PlayerPlatformerController::BuffSort::Shield);
            Touch();
        }
        for (int shot = 0; shot < row.shots; ++shot) {
            Step(kPastDebounce);
            // The body stays enabled until the deadly hit, so this catches an enemy that dies
            // after too few shots.
            ASSERT_TRUE(Foe().body->Enabled()) << "after " << shot << " shots";
            Shoot();
        }
        ASSERT_FALSE(Foe().body->Enabled());
    }
    void ExpectFling(float side) {
        if (!row.flung) return;
        // The throw goes 2 sideways, away from the hit, and about 7.1 upwards. The corpse is gone
        // one second later.
        EXPECT_THAT(Foe().rigid->Velocity(), IsNear(side * 2, 7.1, 0.3));
        EXPECT_NEAR(TimeUntil(Gone), 1, 0.05);
    }
    /// It goes, and that one death is all that has been counted.
    void ExpectCounted(bool counted = true) {
        ASSERT_TRUE(StepUntil(Gone, 3 * kSecond));
        EXPECT_GT(TimesHeard("EnemyDie") + TimesHeard("BlowitDie"), 0);
        // Goes through all species and not just the expected one: its counter must be 1 and the
        // others 0, so a kill that is counted twice or under another species fails.
        for (int i = int(Species::KillMushroomCap); i <= int(Species::KillBoss); ++i) {
            EXPECT_EQ(AchievementsDictionary::Achievement(Species(i)).achievementInformation.finish,
                      counted && row.counts == Species(i))
                << "species " << i;
        }
    }

    const Row& row = GetParam();
};

TEST_P(EveryEnemy, SleepsUnseenUntilTheHeroIsNear) {
    Meet(row.kind);
    EXPECT_EQ(Drawn(), !row.sleeps);
    EXPECT_EQ(Roam(Foe(), 2).Size() == Vec2{}, row.sleeps);
    // An ambusher wakes only at a shorter distance than the others, so the hero has to come
    // closer.
    StandAt(row.ambushes ? -12 : -18);
    // A sleeper must be drawn as soon as the hero is there. One that never sleeps may be in hiding
    // just then and gets three seconds to come out.
    EXPECT_TRUE(StepUntil(Drawn, row.sleeps ? 0 : 3 * kSecond));
    EXPECT_EQ(Roam(Foe(), 3).Size().Length() > 0.5, row.roams);
}

TEST_P(EveryEnemy, HurtsTheHeroWhoTouchesIt) {
    Begin();
    Touch();
    // The kind that does not hurt dies of the touch itself and leaves the hero his full health of
    // 3.
    EXPECT_EQ(Hero().Health(), row.hurts ? 2 : 3);
    EXPECT_EQ(Foe().Dead(), !row.hurts);
}

TEST_P(EveryEnemy, DiesOfABuffedHerosTouch) {
    using enum PlayerPlatformerController::BuffSort;
    for (const auto& [buff, side] : {std::pair{Shield, -1.f}, {Speed, 1.f}}) {
        Begin();
        Hero().addBuff(buff);
        Touch(side);
        EXPECT_TRUE(Foe().Dead());
        // The corpse flies away from the side on which the hero touched it.
        ExpectFling(-side);
        ExpectCounted();
        EXPECT_EQ(Hero().Health(), 3);
    }
}

TEST_P(EveryEnemy, DiesOfTheBoomerangInALevelAndInTheTutorial) {
    for (const bool tutorial : {false, true}) {
        Begin();
        GameController::tutorial = tutorial;
        ShootDead();
        ExpectFling(1);
        // Two kinds are left uncounted in the tutorial; the others that have a species count there
        // as well.
        ExpectCounted(!tutorial || row.countsInTutorial);
    }
}

TEST_P(EveryEnemy, ALandingIsAStompAtAnySpeedOrElseAlwaysAHit) {
    // The heights spread the moment of contact over the length of a step.
    for (const auto& [speed, height] : {std::pair{1.f, 0.6f},
                                        {12.f, 1.f},
                                        {30.f, 1.2f},
                                        {30.f, 1.37f},
                                        {30.f, 1.54f},
                                        {40.f, 1.2f},
                                        {40.f, 1.42f},
                                        {40.f, 1.64f},
                                        {60.f, 1.3f},
                                        {60.f, 1.8f},
                                        {90.f, 1.4f},
                                        {90.f, 2.2f}}) {
        SCOPED_TRACE(fmt::format("at {} from {}", speed, height));
        Begin();
        // An enemy that cannot be stomped still gets one landing, which has to cost the hero one
        // health.
        for (int stomp = 0; stomp < std::max(row.stomps, 1); ++stomp) {
            Step(kPastDebounce);
            EXPECT_FALSE(Foe().Dead());
            EXPECT_EQ(FallOn(*Foe().body, speed, height), row.stomps > 0);
            // Takes the hero off the enemy, so that the next round is a new fall and not a
            // continued contact.
            StandAt(-10);
        }
        EXPECT_EQ(Hero().Health(), row.stomps > 0 ? 3 : 2);
        if (row.stomps > 0) ExpectCounted();
    }
}

// Leaves the enemy in three states before a respawn: shot and still flying, stomped or at least
// landed upon, and awake but unharmed. Each time it must be back as it was at first.
TEST_P(EveryEnemy, IsAsNewAfterEveryRespawnHoweverItWasLeft) {
    Meet(row.kind);
    const Vec2 start = Foe().Position();
    // An ASSERT in here ends only this lambda, so the test itself goes on after such a failure.
    const auto leaveAndRespawn = [&] {
        StandAt(-38);
        Respawn();
        ASSERT_FALSE(Gone());
        EXPECT_FALSE(Foe().Dead());
        EXPECT_EQ(Drawn(), !row.sleeps);
        // One that never sleeps has already moved when it is looked at, so it may be off by the
        // 0.86 units that the plant rises.
        EXPECT_THAT(Foe().Position(), IsNear(start.x, start.y, row.sleeps ? 0.001 : 0.86));
        EXPECT_EQ(Foe().sklanm->color, kWhite);
        EXPECT_EQ(Foe().Object().LocalRotation(), 0);
        // A corpse revived in mid-flight must not go on flying.
        EXPECT_EQ(Foe().rigid->Velocity(), Vec2{});
        EXPECT_EQ(Foe().rigid->GravityScale(), 0);
    };
    Approach();
    ShootDead();
    Step(20);
    leaveAndRespawn();

    Approach();
    EXPECT_TRUE(Foe().body->Enabled());
    for (int stomp = 0; stomp < row.stomps; ++stomp) {
        EXPECT_TRUE(Stomp());
        Step(kPastDebounce);
    }
    // Without stomps in its row the loop above does nothing, and the respawn below then meets a
    // living enemy.
    EXPECT_EQ(Foe().Dead(), row.stomps > 0);
    if (!row.sleeps) return;  // One that never sleeps is reset only when it has died.
    leaveAndRespawn();

    Approach();
    Step(kSecond);
    leaveAndRespawn();
}

INSTANTIATE_TEST_SUITE_P(, EveryEnemy, testing::ValuesIn(kRows), testing::PrintToStringParamName());

}  // namespace
