/*
 * Checks the course of a level: deaths and respawns, the continue, gates between waves, the timer,
 * the end and the pause. Levels are drawn as text and played through held keys, and StepUntil or
 * AwaitPlay carry the test over phases in which the hero cannot be steered. Most tests use kPit,
 * with an enemy or coin, a checkpoint and then a pit, so that running right passes the checkpoint
 * before it kills.
 */
#include "core/backdrop/Background.h"
#include "enemies/land/walkers/MushroomCap.h"
#include "engine/camera/Camera.h"
#include "support/LevelTest.h"

namespace {

using State = GameController::State;
using testing::Contains;

class LevelFlow : public LevelTest {
protected:
    // One character is one unit. The pit spans columns 13 to 21, and the checkpoint in column 10
    // puts the hero back at x 10.5.
    static constexpr std::string_view kPit = R"(
..S...m...C..................F..
#############.........##########
)";

    void AwaitDeath() {
        ASSERT_TRUE(StepUntil([] { return Hero().dead; }));
    }
    void FallIntoThePit() {
        Do("down right");
        AwaitDeath();
        // The key is let go only after the death, so that the hero does not run into the pit again
        // after his respawn.
        Do("up right");
    }
    void PlayPit() { Play(Wave(kPit, R"(m = { kind = "MushroomCap", speed = 0 })")); }
};

TEST_F(LevelFlow, ADeathCostsALifeAndBringsBackHeartsAndEnemiesAtTheCheckpoint) {
    PlayPit();
    // The shield lets the hero run through the standing mushroom and kill it, which gives the
    // respawn an enemy to bring back.
    Hero().addBuff(PlayerPlatformerController::BuffSort::Shield);
    FallIntoThePit();
    EXPECT_TRUE(Find<MushroomCap>().Dead());
    EXPECT_FALSE(Hero().shield);
    EXPECT_EQ(Level().state, State::wait);
    AwaitPlay();
    EXPECT_NEAR(Hero().Position().x, 10.5, 0.01);
    EXPECT_TRUE(Hero().grounded);
    EXPECT_EQ(Hero().Health(), 3);
    EXPECT_EQ(Store::GetInt("Alive"), 4);
    EXPECT_THAT(Texts(), Contains("04"));
    EXPECT_FALSE(Find<MushroomCap>().Dead());
    EXPECT_TRUE(Camera::View().Contains(Hero().Position()));
}

TEST_F(LevelFlow, EveryDeathEndsInARespawn) {
    struct Case {
        const char* what;
        Vec2 place;
        bool landsThere;
    };
    for (const auto& [what, place, landsThere] :
         {Case{"on the ground", {3, 1.1f}, true}, Case{"high over it", {3, 7}, true},
          // Held by the very edge of his box, where no ground ray reaches.
          Case{"on the brink", {13.3f, 1.1f}, true}, Case{"over the pit", {17, 3}, false},
          Case{"far out of sight", {17, -12}, false}}) {
        SCOPED_TRACE(what);
        PlayPit();
        Do(fmt::format("place {} {}", place.x, place.y));
        Hero().DeadFull();
        if (landsThere) {
            // A death over ground must first let the body come to rest, and the x checked next
            // shows that it fell straight down. Over the pit there is nothing to land on, so only
            // the respawn is awaited.
            ASSERT_TRUE(StepUntil([] {
                return Hero().Object().Get<Rig>()->Current() == "die" ||
                       !Hero().Object().Get<Rig>()->Enabled();
            }));
            EXPECT_NEAR(Hero().Position().x, place.x, 0.01);
        }
        AwaitPlay();
        EXPECT_EQ(DataPlayer::alive, 4);
    }
}

TEST_F(LevelFlow, WithoutLivesACheckpointEarnsOneContinue) {
    PlayPit();
    DataPlayer::alive = 0;
    FallIntoThePit();
    ASSERT_TRUE(StepUntil([] { return Level().panelHelp->ActiveSelf(); }));
    EXPECT_EQ(Level().state, State::wait);

    // Closes the window and revives directly, in place of a tap on its button. The lives stay at
    // 0, so the second death shows that the continue is given once.
    Level().panelHelp->SetActive(false);
    Hero().Revival();
    AwaitPlay();
    FallIntoThePit();
    ASSERT_TRUE(StepUntil([] { return Level().panelGameover->ActiveSelf(); }));
    EXPECT_FALSE(Level().panelHelp->ActiveSelf());
    EXPECT_EQ(DataPlayer::alive, 0);
}

TEST_F(LevelFlow, AGateLeadsIntoTheNextWaveWithItsOwnModeAndTheTimeLeft) {
    Play(Wave(Flat("..S.....G..........."), {}, "countDown = 20") +
         Wave(Flat("..S.....G..........."), {}, "mode = 'WATER'\nshadow = true\ncountDown = 30") +
         Wave(Flat("........F.......S...")));
    const auto passGate = [this] {
        Do("down right");
        ASSERT_TRUE(StepUntil([] { return Hero().win; }));
        Do("up right");
        AwaitPlay();
    };
    passGate();
    EXPECT_EQ(Level().wave, 1);
    EXPECT_TRUE(GameController::inWater);
    EXPECT_TRUE(Hero().shadow->Live());
    // What is left of the first wave's 20 seconds is added to the second wave's 30, and the short
    // run has not yet brought the display below 50.
    EXPECT_THAT(Texts(), Contains("050"));
    EXPECT_GT(Hero().Position().x, Level().checkPoint.x);
    EXPECT_TRUE(Camera::View().Contains(Hero().Position()));
    const Background& backdrop = *Level().background;
    EXPECT_TRUE(backdrop.water->ActiveSelf() && !backdrop.forest->ActiveSelf());

    passGate();
    // The third wave sets neither mode, shadow nor countdown, so nothing of the second may linger.
    EXPECT_FALSE(GameController::inWater || GameController::countdown || Hero().shadow->Live());
    EXPECT_TRUE(backdrop.forest->ActiveSelf() && !backdrop.water->ActiveSelf());
    EXPECT_LT(Hero().Position().x, Level().checkPoint.x) << "this wave runs leftwards";
    Do("down left");
    ASSERT_TRUE(StepUntil([] { return Level().Won(); }));
    EXPECT_TRUE(Level().panelWin->ActiveSelf());
}

TEST_F(LevelFlow, TheTimerStartsWithTheFirstStepAndARespawnRestoresTheCheckpointsTime) {
    Play(Wave(kPit, R"(m = { kind = "Gold" })", "countDown = 20"));
    // A jump on the spot does not start the clock: two seconds later it still shows 20.
    Jump();
    Step(2 * kSecond);
    EXPECT_THAT(Texts(), Contains("020"));
    // The run passes the checkpoint with 19 on the clock, and three more seconds bring it to 16.
    // After the respawn it shows 19 again and stands still until the hero moves.
    RunTo(11);
    Step(3 * kSecond);
    EXPECT_THAT(Texts(), Contains("016"));
    FallIntoThePit();
    AwaitPlay();
    Step(2 * kSecond);
    EXPECT_THAT(Texts(), Contains("019"));
}

TEST_F(LevelFlow, ALevelThatIsOverStaysOver) {
    Play(Wave(kPit, R"(m = { kind = "Gold" })", "countDown = 2"));
    RunTo(11);
    ASSERT_TRUE(StepUntil([] { return Level().state == State::over; }));
    // The hero is put over the pit after time has run out. That fall must not cost a life, and the
    // panel still has to wait for its delay.
    Do("place 17 1; step 59");
    EXPECT_FALSE(Level().panelGameover->ActiveSelf());
    Step(5 * kSecond);
    // A win reported after the end must change nothing.
    Level().GameWin();
    EXPECT_EQ(Level().state, State::over);
    EXPECT_TRUE(Level().panelGameover->ActiveSelf());
    EXPECT_FALSE(Level().panelWin->ActiveSelf() || Level().panelHelp->ActiveSelf());
    EXPECT_EQ(DataPlayer::alive, 5);
}

TEST_F(LevelFlow, TheHeartsShowTheHealthHoweverFastItChanges) {
    PlayPit();
    // Changes come five steps apart, before the animation of the last one is over. In 2, 3 a heart
    // has to return while it is still fading out, and in 2, 1, 0 three fade one upon the other.
    for (const std::vector<int>& changes : {std::vector{2}, {1, 2}, {3, 2, 1}, {2, 3}, {2, 1, 0}}) {
        for (const int health : changes) {
            Level().InfoHeart(health);
            Step(5);
        }
        Step(kSecond);
        for (int i = 0; const Ref<Image>& icon : Level().listHeartIcon) {
            // i goes up here, before any message is built, so the messages count hearts from 1.
            const bool held = i++ < changes.back();
            EXPECT_EQ(icon->color.a, held ? 1 : 0) << "heart " << i << " of " << changes.back();
            EXPECT_TRUE(!held || icon->Object().LocalScale().x == 1);
        }
    }
}

TEST_F(LevelFlow, TheBackKeyPausesOnlyDuringPlay) {
    LaunchLevel(Wave(kPit, R"(m = { kind = "MushroomCap" })"));
    Do("step 10; back; step 2");
    EXPECT_EQ(Level().state, State::wait);
    AwaitPlay();
    // Right stays held through the pause, so an unchanged position shows that the pause stops the
    // hero, not a released key.
    Do("down right; step 5; back; step 2");
    EXPECT_EQ(Level().state, State::pause);
    const Vec2 hero = Hero().Position(), mushroom = Find<MushroomCap>().Position();
    Step(kSecond);
    EXPECT_EQ(Hero().Position(), hero);
    EXPECT_EQ(Find<MushroomCap>().Position(), mushroom);
}

}  // namespace
