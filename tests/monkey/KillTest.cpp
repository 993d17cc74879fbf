/*
 * Kills the game at chosen moments and checks what the next start finds. KillAfter wipes the data,
 * plays in a child process that ends by SIGKILL, and launches the game in the test's own process.
 * What the child held in memory is gone by then, so the values checked must have come from the
 * disk.
 */
#include <csignal>

#include "core/progress/Database.h"
#include "support/WindowTest.h"

/// The game runs in a child process, which is killed without warning.
class KillTest : public WindowTest {
protected:
    void KillAfter(const std::function<void()>& play) {
        Wipe();
        // SIGKILL can't be caught, so no handler or destructor gets to save anything. The check
        // also fails if the child ends in some other way first.
        EXPECT_EXIT((play(), std::raise(SIGKILL)), testing::KilledBySignal(SIGKILL), "");
        Launch();
        Step(4);
    }
};

TEST_F(KillTest, AWinIsKeptFromTheTickOnWhichItIsShown) {
    // On the winning tick itself, on both sides of one second, and well after it, so a save that
    // is put off for a moment would be caught.
    for (const int ticksLater : {0, 1, kSecond - 1, kSecond, kSecond + 1, 4 * kSecond}) {
        SCOPED_TRACE(ticksLater);
        KillAfter([&] {
            Enter(Wave(Flat("..S.*.o.*.F...........")));
            RunToWin();
            Step(ticksLater);
        });
        const auto& levels = *Database::Instance->GetListItemLevelModel(TypeMap::FOREST);
        EXPECT_EQ(levels[0].numberStar, 2);
        EXPECT_TRUE(levels[1].isOpen);
        EXPECT_GT(DataPlayer::coin, 0);
    }
}

TEST_F(KillTest, TheTutorialIsKeptOnceItsRewardIsShown) {
    tutorialPhase = 0;
    KillAfter([&] {
        Boot(Wave(Flat("..S.*.*.*.............")));
        LoadSceneManager::ChangeScene(DataString::GAME_SCENE, false);
        ASSERT_TRUE(StepUntil(GameController::Playing, 40 * kSecond));
        Do("down right");
        // The wait ends on the first tick with the tutorial marked as done, and the kill follows
        // at once.
        ASSERT_TRUE(StepUntil([] { return DataPlayer::tutorial == 1; }, 20 * kSecond));
    });
    EXPECT_EQ(DataPlayer::tutorial, 1);
    EXPECT_GT(DataPlayer::alive, 0);
}
