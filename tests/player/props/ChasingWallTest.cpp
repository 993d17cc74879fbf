/*
 * Runs endless levels in which a wall chases a hero who runs without any key being held. A block
 * in column 45 stops him unless he jumps, which lets the wall catch him; he then restarts from the
 * checkpoint in column 30. The first test launches the level alone and follows one death and one
 * win, while the second goes through the whole game to compare screen shapes.
 */
#include "PropTest.h"
#include "engine/camera/Camera.h"
#include "player/traps/Death.h"
#include "support/WindowTest.h"

namespace {

Death& Wall() {
    return *Death::instance;
}
Animation Mood() {
    return Wall().Object().Find("head")->Get<Rig>()->Current();
}
float Teeth() {
    return Wall().Object().Get<Collider>()->Bounds().max.x;
}

using ChasingWallTest = PropTest;
using ChasingWallInTheWholeGame = WindowTest;

TEST_F(ChasingWallTest, AnEndlessRunStartsKillsRestartsFromTheCheckpointAndIsWon) {
    const char* run = R"(
..................................................................
...........S..................C..............#..............F.....
##################################################################
)";
    for (const char* size : {"1280x720", "800x600"}) {
        SCOPED_TRACE(size);
        LaunchLevel(Wave(run, "", R"(mode = "ENDLESS")"), {"--size", size});
        AwaitPlay();
        const float lead = Level().distanceEndless;
        // The wall starts two thirds of the lead behind him: with a lead of 17 that is x = 0.17.
        EXPECT_FLOAT_EQ(Wall().Position().x, 11.5f - lead + lead / 3);

        // It stays in sight without a leap, and never reaches a hero who keeps running.
        for (float last = Teeth(); At().x < 35; last = Teeth()) {
            Step();
            ASSERT_FALSE(Hero().dead);
            ASSERT_GT(Teeth(), Camera::View().min.x + 2);
            ASSERT_LT(Teeth() - last, 0.25f);
        }
        ExpectStillInPause(Wall().Object());

        // A shield must not save him from the wall.
        Hero().addBuff(PlayerPlatformerController::BuffSort::Shield);
        ASSERT_TRUE(StepUntil([] { return Hero().dead; }));
        EXPECT_NEAR(Teeth(), At().x - 0.3f, 0.15f);
        // The moods are the wall's own, so it wins when he dies and loses when he gets through.
        EXPECT_EQ(Mood(), "win");

        AwaitPlay();
        EXPECT_FALSE(Hero().dead);
        EXPECT_NEAR(At().x, 30.5f, 0.2f);
        EXPECT_NEAR(Wall().Position().x, 30.5f - lead + lead / 3, 0.1f);
        EXPECT_EQ(Mood(), "idle");

        ASSERT_TRUE(StepUntil([] { return At().x > 43; }));
        Jump();
        ASSERT_TRUE(StepUntil([] { return Level().Won(); }));
        EXPECT_EQ(Mood(), "lose");
        EXPECT_EQ(TimesHeard("DeathEndlessWin"), 1);
        EXPECT_EQ(TimesHeard("DeathEndlessLose"), 1);
    }
}

// Only the whole game stretches the wall's lead on a tall screen.
TEST_F(ChasingWallInTheWholeGame, ItKeepsTheSameDistanceOnEveryScreen) {
    for (const auto& [size, lead] :
         {std::pair{"1024x768", 17 * 4 / 3.f}, {"1280x720", 17}, {"1600x720", 17}}) {
        SCOPED_TRACE(size);
        screenSize = size;
        Preset("Alive", 3);
        Enter(Wave(Flat("...........S..................C..............#.............."), {},
                   "mode = 'ENDLESS'"));
        EXPECT_NEAR(Level().distanceEndless, lead, 0.01f);
        for (const float start : {11.5f, 30.5f}) {
            AwaitPlay();
            ASSERT_TRUE(Hero().Live() && !Hero().dead) << "the chase began without him";
            // Despite the different leads the teeth begin equally far behind him, at 4.3 and then
            // at 23.3.
            EXPECT_NEAR(Teeth(), start - 7.2f, 0.15f);
            while (Hero().Position().x < 44) {
                Step();
                ASSERT_FALSE(Hero().dead);
                ASSERT_GT(Teeth(), Camera::View().min.x + 2);
            }
            ASSERT_TRUE(StepUntil([] { return Hero().dead; }, 2 * kSecond));
        }
    }
}

}  // namespace
