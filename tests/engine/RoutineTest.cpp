/*
 * Starts coroutines on an owner probe and checks in which tick they wake and what ends them. The
 * routines push words to the log, and the tests compare the words heard in a given number of ticks
 * with the expected ones. A tick is a sixtieth of a second, which is where the tick counts come
 * from.
 */
#include "Probe.h"
#include "engine/rig/Rig.h"

namespace {

class RoutineTest : public ProbeTest {
protected:
    /// Does the deed, notes that it is still running, and notes again after a wait.
    Routine RunOnAfter(std::function<void()> deed) {
        // Puts the deed into a later tick. Without it the deed would run inside StartRoutine, and
        // one that uses the returned handle would meet it before it is initialised.
        co_await Wait::NextFrame();
        deed();
        log.push_back("ran on");
        co_await NoteAfter("woke", Wait::NextFrame());
    }

    Routine InSteps() {
        log.push_back("began");
        co_await NoteAfter("inner", Wait::NextFrame());
        log.push_back("outer");
    }

    Probe& owner = AddProbe("owner");
};

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitAndThroughTheRoutinesItAwaits) {
    const RoutineHandle routine = owner.StartRoutine(InSteps());
    EXPECT_EQ(Heard(), Lines{"began"});
    EXPECT_TRUE(routine);
    EXPECT_EQ(HeardIn(1), (Lines{"inner", "outer"}));
    EXPECT_FALSE(routine);

    // With its owner off a routine does not start at all: not even "began" is heard.
    owner.SetActive(false);
    owner.StartRoutine(InSteps());
    EXPECT_EQ(HeardIn(2), Lines{});
}

TEST_F(RoutineTest, WaitsTakeWholeTicksOfTheirOwnClock) {
    const struct {
        Wait wait;
        float timeScale;
        // Waits round up to whole ticks: 0.02 s is 1.2 ticks and takes 2. The value -1 means never
        // heard.
        int ticks;
    } cases[] = {
        {Wait::Seconds(0.5f), 1, 30}, {Wait::Seconds(0.1f), 1, 6},      {Wait::Seconds(0.02f), 1, 2},
        {Wait::Seconds(0.5f), 0, -1}, {Wait::RealSeconds(0.5f), 0, 30}, {Wait::NextFrame(), 0, 1},
        {Wait::EndOfFrame(), 0, 1},
    };
    for (const auto& [wait, timeScale, ticks] : cases) {
        Time::SetScale(timeScale);
        owner.StartRoutine(NoteAfter("woke", wait));
        EXPECT_EQ(TicksUntilHeard(), ticks) << wait.seconds << " s at time scale " << timeScale;
        owner.StopAllRoutines();
    }
}

TEST_F(RoutineTest, AWaitBegunInATickEndsInItOnlyIfItIsForTheFramesEnd) {
    owner.on["start"] = [&] {
        owner.StartRoutine(NoteAfter("next frame", Wait::Seconds(0)));
        owner.StartRoutine(NoteAfter("this end", Wait::EndOfFrame()));
        // The first wait ends with this tick; the second, begun there, lasts until the end of the
        // next.
        owner.StartRoutine(NoteAfter("next end", Wait::EndOfFrame(), Wait::EndOfFrame()));
    };
    EXPECT_EQ(HeardIn(1), Lines{"this end"});
    EXPECT_EQ(HeardIn(1), (Lines{"next frame", "next end"}));
}

TEST_F(RoutineTest, WhatEndsRoutinesAndDelayedCalls) {
    const struct {
        const char* name;
        std::function<void()> deed;
        Lines left;
    } cases[] = {
        {"disabled", [&] { owner.SetEnabled(false); }, {"delayed call", "routine"}},
        {"off", [&] { owner.SetActive(false); }, {"delayed call"}},
        {"off and on", [&] { owner.SetActive(false), owner.SetActive(true); }, {"delayed call"}},
        {"stopped", [&] { owner.StopAllRoutines(); }, {"delayed call"}},
        {"cancelled", [&] { owner.CancelInvokes(); }, {"routine"}},
    };
    for (const auto& [name, deed, left] : cases) {
        owner.SetActive(true);
        owner.StartRoutine(NoteAfter("routine", Wait::Seconds(0.5f)));
        owner.Invoke(0.5f, Noting("delayed call"));
        deed();
        // Half a second is 30 ticks, so 29 pass in silence and the thirtieth brings what the deed
        // has left.
        EXPECT_EQ(HeardIn(29), Lines{}) << name;
        EXPECT_EQ(HeardIn(1), left) << name;
    }
}

TEST_F(RoutineTest, OneThatEndsItselfRunsOnToItsNextWait) {
    RoutineHandle self = owner.StartRoutine(RunOnAfter([&] { self.Stop(); }));
    EXPECT_EQ(HeardIn(3), Lines{"ran on"});
    owner.StartRoutine(RunOnAfter([&] { owner.SetActive(false); }));
    EXPECT_EQ(HeardIn(3), Lines{"ran on"});
}

TEST_F(RoutineTest, ALoopsLaterRoundsDoNotCutTheNextWaitShort) {
    // The first round of the walk ends the first wait after 30 ticks, and two seconds add 120. If
    // a later round woke the routine too, "woke" would come early.
    owner.StartRoutine(NoteAfter("woke", owner.Object().Add<Rig>(kDummyRig).Loop("walk"), Wait::Seconds(2)));
    EXPECT_EQ(TicksUntilHeard(), 30 + 120);
}

}  // namespace
