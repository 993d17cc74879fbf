/*
 * Checks when traps move, whom they hurt and which placements the loader refuses. PlayWith puts
 * one trap into a closed room, and the hero is then placed on it, beside it or far away. Timing is
 * measured in two ways: TicksUntil counts the ticks of a wait, while Time::Now() is compared with
 * delays that run from the level's start. The clock stands still in a pause but not through a
 * death, and several tests rely on that difference.
 */
#include "PropTest.h"
#include "engine/base/InputError.h"
#include "player/bricks/BrickGlass.h"
#include "player/mechanisms/Clockwork.h"
#include "player/platforms/PlatformFade.h"
#include "player/traps/Arrow.h"
#include "player/traps/BearTrap.h"
#include "player/traps/Collapse.h"
#include "player/traps/Mace1.h"
#include "player/traps/SawTrap.h"

namespace {

class TrapTest : public PropTest {
protected:
    /// The thing stands at x = 12.5 on a floor at y = 1, under a ceiling at y = 6.
    void PlayWith(std::string_view fields, std::string_view start = ".S..........t...........") {
        // The rows are cut to the length of the start row, so a longer one gives a longer room
        // with an unbroken floor and ceiling.
        const std::string air(start.size(), '.'), rock(start.size(), '#');
        Play(Wave(fmt::format("\n{0}\n{1}\n{1}\n{1}\n{1}\n{2}\n{0}\n", rock, air, start),
                  fmt::format("t = {{ {} }}", fields)));
    }
    // Gives the ticks that passed until the condition held. If it never does, the test is marked
    // as failed and the ticks waited are returned all the same.
    int TicksUntil(const std::function<bool()>& condition) {
        const int64_t from = Time::Tick();
        EXPECT_TRUE(StepUntil(condition));
        return int(Time::Tick() - from);
    }
    /// What moves in the level's one machine.
    static const GameObject& Mover() {
        // The clockwork sits below the machine's root, so the search starts at its parent. It
        // picks the saw's blade, the first child of an arm or a named part, and falls back on the
        // root for machines that move as a whole.
        const GameObject& thing = *Find<Clockwork>().Object().Parent();
        if (const auto* saw = thing.Get<SawTrap>()) return saw->collision->Object();
        if (const GameObject* arm = thing.Find("arm")) return *arm->Children()[0];
        return thing.Find("part") ? *thing.Find("part") : thing;
    }
};

TEST_F(TrapTest, EveryTrapHurtsABareHeroButNotOneWithShieldOrShoes) {
    using Buff = PlayerPlatformerController::BuffSort;
    for (const char* kind : {"Arrow", "RoundTrap", "SawTrap", "BearTrap", "Mace1", "Collapse"}) {
        // The magnet gives no protection, so it stands for the bare hero and proves that the trap
        // would have hit.
        for (const Buff buff : {Buff::Magnet, Buff::Shield, Buff::Speed}) {
            SCOPED_TRACE(fmt::format("{} with buff {}", kind, int(buff)));
            PlayWith(fmt::format(R"(kind = "{}")", kind));
            Hero().addBuff(buff);
            Do("place 12.5 1");
            EXPECT_EQ(StepUntil(Hurt, 5 * kSecond), buff == Buff::Magnet);
            EXPECT_GE(Hero().Health(), 2);
        }
    }
}

TEST_F(TrapTest, MachinesKeepTimeOutOfSightAndThroughDeathsButNotInAPause) {
    const std::string far = ".S" + std::string(60, '.') + "t" + std::string(12, '.');
    for (const char* kind : {"Arrow", "RoundTrap", "SawTrap", "Mace1", "Collapse", "PlatformAuto",
                             "PlatformTween", "PlatformAround"}) {
        SCOPED_TRACE(kind);
        const auto stepTo = [&](double seconds) {
            // Waits for a moment on the level's clock, not for a number of ticks, so both runs are
            // compared at the same time whatever came before.
            ASSERT_TRUE(StepUntil([&] { return Time::Reached(seconds); }, 20 * kSecond));
        };
        PlayWith(fmt::format(R"(kind = "{}")", kind), far);
        Do("place 53 1");
        stepTo(14.4);
        // First run: he stays near the machine from the start, and its place at 14.4 seconds
        // becomes the reference.
        const Vec2 watched = Mover().Position();

        PlayWith(fmt::format(R"(kind = "{}")", kind), far);
        // Second run: from the start, 61 away, the machine does not move, even through a pause and
        // a death.
        const Vec2 asleep = Mover().Position();
        ExpectStillInPause(Mover());
        DieAndRespawn();
        EXPECT_EQ(Mover().Position(), asleep);
        Do("place 53 1");
        stepTo(14.4);
        // On waking it must be where the clock puts it, not carry on from where it slept.
        EXPECT_LT(Distance(Mover().Position(), watched), 0.01f);
        ExpectStillInPause(Mover());
    }
}

TEST_F(TrapTest, AnArrowFliesPointFirstAndHidesHarmlessAtEachEnd) {
    PlayWith(R"(kind = "Arrow", speed = 2, delay = 1)");
    const Arrow& arrow = Find<Arrow>();
    const auto flying = [&] { return arrow.myRen->Enabled(); };
    for (const float end : {6.5f, 12.5f}) {
        // The arrow's point is its y axis, so x is -1 on the way left to 6.5 and 1 on the way
        // back.
        EXPECT_NEAR(arrow.Object().World().yAxis.x, end < 10 ? -1 : 1, 1e-3f);
        TicksUntil(std::not_fn(flying));
        EXPECT_EQ(arrow.Position().x, end);
        // He stands at the hidden arrow for 30 ticks unhurt, then leaves. Those 30 and about 30
        // more make up the delay of 1 second.
        Do(fmt::format("place {} 1; step 30; place 2 1", end));
        EXPECT_NEAR(TicksUntil(flying), 30, 1);
    }
    EXPECT_FALSE(Hurt());
}

TEST_F(TrapTest, ASawRunsTheCycleThatItsCooldownsChoose) {
    using Cycle = std::vector<Animation>;
    // A cooldown of 0 drops its resting phase from the cycle: cooldown1 is the time spent hidden,
    // cooldown2 the time spent raised.
    const std::pair<const char*, Cycle> cases[] = {
        {"cooldown1 = 1, cooldown2 = 1", {"rise", "raised", "sink", "hidden", "rise"}},
        {"cooldown1 = 1, cooldown2 = 0", {"rise", "sink", "hidden", "rise"}},
        {"cooldown1 = 0, cooldown2 = 1", {"rise", "raised", "sink", "rise"}},
        {"cooldown1 = 0, cooldown2 = 0", {"rise", "sink", "rise"}},
    };
    for (const auto& [cooldowns, cycle] : cases) {
        PlayWith(fmt::format(R"(kind = "SawTrap", startDelay = 4, {})", cooldowns));
        const Rig& rig = *Find<SawTrap>().sklanm;
        Cycle seen;
        while (seen.size() < cycle.size()) {
            // The animation of this moment is captured by value, so the wait ends at the next
            // change.
            TicksUntil([&, last = rig.Current()] { return rig.Current() != last; });
            if (seen.empty()) {
                EXPECT_NEAR(Time::Now(), 4, 0.05);
            }
            seen.push_back(rig.Current());
        }
        EXPECT_EQ(seen, cycle);
    }
}

TEST_F(TrapTest, ASawHurtsOnlyOnceItsBladeIsOutAndWarnsBeforehand) {
    PlayWith(R"(kind = "SawTrap", startDelay = 4)");
    Do("place 12.5 1");
    TicksUntil([] { return Find<SawTrap>().sklanm->Current() == "rise"; });
    // He stands on the saw all along, so the roughly 32 ticks are the warning that the rising
    // blade gives.
    EXPECT_NEAR(TicksUntil(Hurt), 32, 3);
}

TEST_F(TrapTest, ABearTrapSnapsOnAShieldedHeroTooAndIsHarmlessUntilItHasReopened) {
    PlayWith(R"(kind = "BearTrap", cooldown = 1)");
    EXPECT_NEAR(Find<BearTrap>().Position().y, 0.9f, 1e-3f);
    Hero().addBuff(PlayerPlatformerController::BuffSort::Shield);
    Do("place 12.5 1; step 1");
    EXPECT_EQ(TimesHeard("BearTrapAction"), 1);
    // The trap stays shut for its cooldown of 1 second and needs 0.9 more before it can snap again
    // under him.
    EXPECT_NEAR(TicksUntil([&] { return TimesHeard("BearTrapAction") == 2; }), 1.9 * kSecond, 3);
    EXPECT_FALSE(Hurt());
}

TEST_F(TrapTest, WhatATouchSetsGoingWaitsOutAPause) {
    const struct {
        const char* fields;
        Vec2 touch;
        std::function<bool()> done;
    } cases[] = {
        {R"(kind = "PlatformFade")", {12.5f, 2.1f}, [] { return !Find<PlatformFade>().box->Enabled(); }},
        {R"(kind = "BrickGlass", cooldown = 2)",
         {12.5f, 2.1f},
         [] { return FindActive<BrickGlass>().empty(); }},
        {R"(kind = "BearTrap")", {12.5f, 1}, [] { return Find<BearTrap>().col->Enabled(); }},
    };
    for (const auto& [fields, touch, done] : cases) {
        std::vector<double> moments;
        for (const bool pause : {false, true}) {
            SCOPED_TRACE(fmt::format("{}{}", fields, pause ? " with a pause" : ""));
            PlayWith(fields);
            // The touch lasts 20 ticks; then he leaves, so what follows runs without him.
            Do(fmt::format("place {} {}; step 20; place 4 1", touch.x, touch.y));
            ASSERT_FALSE(done());
            if (pause) ExpectStillInPause(Hero().Object());
            ASSERT_TRUE(StepUntil(done));
            moments.push_back(Time::Now());
        }
        // Both runs must end at the same clock time, give or take 1.5 ticks, although one was
        // paused for a second in between.
        EXPECT_NEAR(moments[0], moments[1], 1.5 / kSecond) << fields;
    }
}

TEST_F(TrapTest, ABearTrapThatHasSnappedStaysShutThroughADeath) {
    PlayWith(R"(kind = "BearTrap", cooldown = 8)");
    Do("place 12.5 1");
    ASSERT_TRUE(StepUntil([&] { return TimesHeard("BearTrapAction") == 1; }));
    const double snap = Time::Now();
    DieAndRespawn();
    const BearTrap& trap = Find<BearTrap>();
    Do("place 12.5 1; step 10");
    // Stepping into the shut trap after the respawn neither opens it nor makes it snap again.
    EXPECT_FALSE(trap.col->Enabled());
    ASSERT_TRUE(StepUntil([&] { return trap.col->Enabled(); }));
    // Counted from the snap before his death: the cooldown of 8 plus 0.9 for reopening.
    EXPECT_NEAR(Time::Now() - snap, 8.9, 0.05);
    EXPECT_EQ(TimesHeard("BearTrapAction"), 1);
}

TEST_F(TrapTest, AMaceHangsFromTheCeilingAndSwingsItsHeadThroughItsCell) {
    PlayWith(R"(kind = "Mace1", ratio = 60, speed = 1.5)");
    const Mace1& mace = Find<Mace1>();
    EXPECT_NEAR(mace.Position().y, 6.3f, 1e-3f);
    // A head hanging straight down has an angle of -90, so adding 90 makes that 0.
    const auto swing = [&] { return (mace.icon->Position() - mace.Position()).Angle() + 90; };
    struct Extreme {
        float angle;
        double at;
    };
    Extreme most{-180, 0}, least{180, 0};
    int throughItsCell = 0;
    for (int tick = 0; tick < 4 * kSecond; ++tick) {
        Step();
        if (std::abs(swing()) < 1.5f) {
            ++throughItsCell;
            EXPECT_LT(Distance(mace.icon->Position(), {12.5f, 1.7f}), 0.06f);
        }
        if (swing() > most.angle) most = {swing(), Time::Now()};
        if (swing() < least.angle) least = {swing(), Time::Now()};
    }
    EXPECT_NEAR(most.angle, 60, 0.5f);
    EXPECT_NEAR(least.angle, -60, 0.5f);
    // The speed of 1.5 is the time from one extreme to the other.
    EXPECT_NEAR(std::abs(most.at - least.at), 1.5, 1.5 / kSecond);
    // Makes sure that the check of the head's place near the vertical has run at all.
    EXPECT_GE(throughItsCell, 2);
}

TEST_F(TrapTest, ACrusherTravelsBetweenItsCellAndItsAnchorInEveryDirection) {
    // The target chooses a direction, not a distance: [2, -2] goes down and [-2, 1] goes left. The
    // crusher stops 0.65 short of the surface it meets, so below the brick at y = 7 it ends at
    // 6.35.
    const std::pair<const char*, Vec2> cases[] = {{"[0, 1]", {8.5f, 6.35f}},
                                                  {"[2, -2]", {8.5f, 1.65f}},
                                                  {"[-2, 1]", {5.65f, 3.5f}},
                                                  {"[1, 0]", {11.35f, 3.5f}}};
    for (const auto& [target, end] : cases) {
        SCOPED_TRACE(target);
        Play(Wave(
            R"(
........b...............
........................
........................
........................
....#...t...#...........
........................
.S......................
########################
)",
            fmt::format(
                "b = {{ kind = \"BrickIdle\" }}\nt = {{ kind = \"Collapse\", startDelay = 3, target = {} }}",
                target)));
        const Collapse& crusher = Find<Collapse>();
        const auto at = [&](Vec2 place) {
            return [&crusher, place] { return Distance(crusher.Position(), place) < 1e-3f; };
        };
        const float run = Distance(end, {8.5f, 3.5f});
        TicksUntil(at(end));
        // After the delay of 3 it travels at 3 units a second. Upwards the run is 2.85, so it
        // arrives at 3.95.
        EXPECT_NEAR(Time::Now(), 3 + run / 3, 0.05);
        EXPECT_NEAR(crusher.box->GetShape().size.y, 0, 1e-3f);
        // It rests for 1 second and returns at 12 units a second, four times as fast.
        EXPECT_NEAR(TicksUntil(at({8.5f, 3.5f})), (1 + run / 12) * kSecond, 3);
        // The box spans the chain between anchor and crusher: nothing at the anchor, the whole run
        // at the cell.
        EXPECT_NEAR(crusher.box->GetShape().size.y, run, 1e-3f);
    }
}

TEST_F(TrapTest, ACrushersChainHurts) {
    PlayWith(R"(kind = "Collapse", startDelay = 20)");
    // The long delay keeps the crusher at rest near the floor, so at y = 4 he can meet nothing but
    // the chain.
    Do("place 12.5 4; step 2");
    EXPECT_TRUE(Hurt());
}

TEST_F(TrapTest, TheLoaderRefusesWhatHasNothingToHoldOnToOrNowhereToGo) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(kind = "BearTrap")", "no ground under"},
        {R"(kind = "Mace1")", "no ceiling over"},
        {R"(kind = "Collapse")", "no anchor for"},
        {R"(kind = "Collapse", target = [1, 0])", "no anchor for"},
        {R"(kind = "RoundTrap", tweenPath = [])", "leads nowhere"},
    };
    for (const auto& [fields, fault] : cases) {
        // The thing hangs in open air, with no rock directly above, below or beside it.
        const std::string level = Wave("\n........t..............." + Flat(".S......................"),
                                       fmt::format("t = {{ {} }}", fields));
        EXPECT_THAT([&] { LaunchLevel(level); },
                    testing::ThrowsMessage<InputError>(testing::HasSubstr(fault)));
    }
}

}  // namespace
