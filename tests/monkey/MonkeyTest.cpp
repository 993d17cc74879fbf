/*
 * Lets a random player loose on the game and checks that player too. One test plays at length and
 * asks for variety, one plants faults that have to be noticed, and one repeats the same round and
 * compares the heap. Fixed seeds in the last two make each run roll the same dice.
 */
#include "monkey/Monkey.h"

#include "core/config/GameConfig.h"
#include "core/progress/DataPlayer.h"
#include "monkey/Rampage.h"
#include "routes/RouteFollower.h"
#include "support/StartedGameTest.h"

using namespace testing;

using MonkeyTest = StartedGameTest;

TEST_F(MonkeyTest, FindsNoFaultInTwentyMinutesAndGetsAbout) {
    Findings findings;
    Rampage({.minutes = 20}, findings);
    // A monkey stuck on one screen would find no fault either, so it must also have seen enough
    // different things.
    EXPECT_GT(findings.coverage.Variety(), 60) << findings.coverage.Report();
}

TEST_F(MonkeyTest, NoticesANegativeCounterAndAScreenWithNoWayOut) {
    // Each row pairs a way to spoil the game with words from the fault it must raise. The second
    // spoils nothing, since the empty home screen is itself the fault.
    const std::pair<void (*)(), const char*> cases[]{
        {[] { DataPlayer::alive = -1; }, "the lives are negative"},
        {[] {}, "neither play nor a button"},
    };
    for (const auto& [spoil, fault] : cases) {
        Start();
        ReachEmptyHome();
        spoil();
        Random dice(1);
        Findings findings;
        EXPECT_THAT([&] { Monkey(*driver, dice, findings).Play(30 * kSecond); },
                    ThrowsMessage<GameFault>(HasSubstr(fault)));
    }
}

// The monkey's own limit must leave room for caches, so a slow leak would pass it.
TEST_F(MonkeyTest, TheSameRoundOfMapAndLevelTakesNoMoreMemoryTheTenthTime) {
    Log::SetSink([](Log::Level, std::string_view) {});
    Random dice(1);
    // Written before the launch, which reads it.
    SaveFile(DataFolder()).Write(AdvancedSave(1, dice));
    Launch();
    Tap("HomeScene.OnTapToPlay");
    // Boxes that come up by chance would make the rounds differ and could cover the level's
    // button.
    GameConfig::Instance->percentShowDailyReward = GameConfig::Instance->percentShowSpin = 0;
    // Given its full size beforehand, so storing a result allocates nothing between the
    // measurements.
    std::vector<int64_t> heap(10);
    for (int64_t& bytes : heap) {
        AwaitScene(DataString::MAP_SCENE);
        Tap("ItemLevel.OnItemOnClick");
        Tap("PopupLevel.OnPlayClick");
        ASSERT_TRUE(StepUntil(RouteFollower::LevelArrives));
        // The log is emptied after each step, or its growth would count as the game's memory.
        for (RouteFollower route(*driver); route.Step();) ClearLog();
        Step(6 * kSecond);
        ClearLog();
        bytes = HeapBytes();
        Tap("PopupWin.ButtonMainMenu");
    }
    // Compared with the third round, not the first, because the early rounds may still fill
    // caches. Over the seven rounds after it the heap may grow by less than 16384 bytes, about 2.3
    // kilobytes a round.
    EXPECT_LT(heap.back() - heap[2], 16 << 10) << PrintToString(heap);
}
