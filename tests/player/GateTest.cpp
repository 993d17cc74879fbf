/*
 * Sends the hero through check points, wave gates and finish gates on small strips and checks
 * where he ends up. A character's column gives its place, so column 4 is x = 4.5, and the next
 * wave begins 50 units after the end of the one before. Reaching a gate sets win, and he then
 * walks on without input until the next wave is playing or the level is won.
 */
#include "StripTest.h"
#include "engine/base/InputError.h"
#include "player/gates/CheckPoint.h"
#include "player/gates/FinishGate.h"

namespace {

using GateTest = StripTest;

TEST_F(GateTest, TheLastFlagTakenGivesTheRespawnItsPlaceAndFacing) {
    Play(Strip({"....C", "", ".S......L"}, R"(L = { kind = "CheckPoint", faceForPlayer = "RightToLeft" })"));
    const CheckPoint& first = Find<CheckPoint>();
    // Drawn two rows up in the map, the first flag still stands on the floor.
    EXPECT_NEAR(first.Position().y, kFloor - 0.05f, 0.02f);
    RunTo(10);
    Step(kSecond);
    EXPECT_EQ(first.sklanm->Current(), "end");

    // Going back to the first flag takes nothing: the sound stays at two, and the flag in column 8
    // keeps the respawn.
    Do("place 4.5 3; step 10");
    Die();
    EXPECT_EQ(TimesHeard("CheckPointAction"), 2);
    EXPECT_NEAR(Hero().Position().x, 8.5f, 0.01f);
    EXPECT_NEAR(Hero().Position().y, kFloor, 0.05f);
    EXPECT_EQ(Hero().Object().LocalScale().x, -1);
}

TEST_F(GateTest, AFlagIsTakenInALeapButNotThroughAFloorNorJustAfterAHit) {
    Play(Strip({"...###", "", "", ".S..C.......C.......C"}));
    // The ledge over columns 3 to 5 lies between him and the flag at 4.5. Above the flag at 12.5
    // there is only air, so from the same height he takes it.
    Do("place 4.5 7; step 10");
    EXPECT_FALSE(GameController::checkPointFinish);
    Do("place 12.5 7; step 2");
    EXPECT_EQ(Level().checkPoint.x, 12.5f);

    Hero().addDamage(0);
    // He is put on the third flag 35 ticks after the hit and taken away 10 ticks later, while the
    // hit still spares him.
    Do("step 35; place 20.5 3; step 10; place 24 3; step 90");
    EXPECT_EQ(Level().checkPoint.x, 12.5f);
}

TEST_F(GateTest, AGateLeadsToTheNextWavesStartFromEitherSide) {
    for (const float inward : {1.f, -1.f}) {
        SCOPED_TRACE(inward);
        // A start in column 3 is entered from the left and one in column 70 from the right. The
        // sign of inward is the way he walks in, and the way he faces after a respawn.
        Play(Strip({".S...G"}) + Strip({std::string(inward > 0 ? 3 : 70, '.') + 'S'}));
        const float start = kLength + 50 + (inward > 0 ? 3.5f : 70.5f);
        RunTo(5);
        EXPECT_EQ(Level().wave, 1);
        ASSERT_TRUE(StepUntil(GameController::Playing));
        EXPECT_GT((Hero().Position().x - start) * inward, 0.9f);
        Die();
        EXPECT_NEAR(Hero().Position().x, start, 0.01f);
        EXPECT_EQ(Hero().Object().LocalScale().x, inward);
    }
}

TEST_F(GateTest, NoGateCanBePassedOverByALeaperOrASwimmer) {
    for (const char* mode : {"mode = 'NORMAL'", "mode = 'WATER'"}) {
        SCOPED_TRACE(mode);
        Play(Wave(Flat(".S.......G.........."), {}, mode) + Wave(Flat(".S.......F.........."), {}, mode));
        for (int wave = 0; wave < 2; ++wave) {
            const float gate = float(wave) * (20 + 50) + 9.5f;
            // The first gate is at 9.5 and the second at 20 + 50 + 9.5 = 79.5. He starts two units
            // before it at height 12 and must be caught while still above 8.
            Do(fmt::format("place {} 12; down right", gate - 2));
            ASSERT_TRUE(StepUntil([] { return Hero().win; }));
            EXPECT_GT(Hero().Position().y, 8);
            Do("up right");
            ASSERT_TRUE(StepUntil([] { return !Hero().win; }));
            EXPECT_TRUE(Hero().grounded);
            EXPECT_EQ(Level().Won(), wave == 1);
        }
    }
}

TEST_F(GateTest, AWayOverTheRoofOfAGateStaysOpen) {
    Play(Strip({"", ".....bbbbb..#####", "", "", "", ".S.....G......F"}, R"(b = { kind = "BrickIdle" })") +
         Strip({".S"}));
    // The bricks over columns 5 to 9 roof the gate in column 7, and the blocks over 12 to 16 the
    // finish in column 14. The jump crosses the gap between them.
    Do("place 5.5 8; step 5");
    RunTo(9.5f);
    Jump();
    RunTo(16);
    EXPECT_FALSE(Hero().win);
    EXPECT_GT(Hero().Position().y, 7.9f);
}

TEST_F(GateTest, NothingThatHappensOnTheThresholdKeepsTheHeroFromLeaving) {
    const std::pair<const char*, void (*)()> mishaps[] = {
        {"a bounce", [] { Hero().AddJump(1); }},
        {"the chasing wall", [] { Hero().DeadFull(); }},
    };
    for (const auto& [what, befall] : mishaps) {
        SCOPED_TRACE(what);
        Play(Strip({".S.......F"}));
        Do("place 8.45 3; step 1");
        ASSERT_TRUE(Hero().win);
        // With win already set, neither a hop nor a deadly touch may stop him, and all five lives
        // remain.
        befall();
        EXPECT_TRUE(StepUntil([] { return Level().Won(); }));
        EXPECT_EQ(DataPlayer::alive, 5);
    }
}

TEST_F(GateTest, APauseOnTheLastStepDoesNotUseUpTheFinish) {
    // One of these has the tap end in the very tick that would carry him into the gate.
    for (const float x : {8.1f, 8.2f, 8.3f}) {
        SCOPED_TRACE(x);
        Play(Strip({".S.......F"}));
        Do("down right");
        ASSERT_TRUE(StepUntil([&] { return Hero().Position().x > x; }));
        Do("tap UIController.ButtonPause; up right");
        // Either the gate has him and he walks out by himself, or the pause came first and play
        // goes on with the key pressed anew.
        if (!Hero().win) {
            Tap("SettingManager.ButtonExit");
            AwaitPlay();
            Do("down right");
        }
        EXPECT_TRUE(StepUntil([] { return Level().Won(); }));
    }
}

TEST_F(GateTest, ADeadHeroPassesNoGateAndTheFinishStillWorksAfterwards) {
    Play(Strip({".S.......G.......F"}) + Strip({".S"}));
    Hero().DeadFull();
    // Dead, he is put on the gate at 9.5 and then on the finish at 17.5. Neither may act, and the
    // finish must still work after the respawn.
    Do("place 9.5 3.5; step 3; place 17.5 3.5; step 3");
    ASSERT_TRUE(StepUntil([] { return !Hero().dead; }));
    EXPECT_EQ(Level().wave, 0);
    EXPECT_FALSE(Hero().win);
    Do("place 17 3");
    EXPECT_TRUE(StepUntil([] { return Level().Won(); }));
}

TEST_F(GateTest, TheFinishGateIsBuiltInTheLevelsTheme) {
    Play(Strip({".S.......F"}), {"--level", "desert:1"});
    EXPECT_EQ(Find<FinishGate>().p2->GetPicture(), Picture("world/gates/finishArch").InSkin("desert"));
}

TEST_F(GateTest, FaultyGatesAndSignsAreRefused) {
    const std::pair<std::string, const char*> faults[] = {
        {Strip({".S.G"}), "no next wave"},
        {Strip({".S.x"}, R"(x = { kind = "CheckPoint", faceForPlayer = "Up" })"), "faceForPlayer"},
        {Strip({".S.x"}, R"(x = { kind = "Tutorial", icon = "nothing" })"), "no picture"},
        {Strip({".S.x"}, R"(x = { kind = "Buff", sort = 4 })"), "sort"},
    };
    for (const auto& fault : faults) {
        EXPECT_THAT([&] { LaunchLevel(fault.first); },
                    testing::ThrowsMessage<InputError>(testing::HasSubstr(fault.second)));
    }
}

}  // namespace
