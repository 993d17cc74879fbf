/*
 * Plays the clips of a small fixture rig tick by tick and checks what they raise and where the
 * hand bone ends up. Events and completions go into the log shared with the probes, so a single
 * comparison shows their order. The expected figures follow from the clips: "walk" and "bow" take
 * 30 ticks each, and "walk" raises "begin" at its start and "step" halfway. A time scale
 * multiplies how much of a clip one tick plays, which lets a test put several events into one
 * tick.
 */
#include "engine/rig/Rig.h"

#include <fstream>

#include "Probe.h"
#include "engine/base/InputError.h"
#include "engine/rig/BoneFollower.h"
#include "engine/rig/RigReader.h"

namespace {

class RigTest : public ProbeTest {
protected:
    RigTest() {
        // The rig is made before this body runs, by its member initialiser. Tests that call
        // OnEvent again replace this listener, so they note the events themselves.
        rig.OnEvent({&rig, [this](std::string_view event) { log.emplace_back(event); }});
    }

    Vec2 Hand() const { return rig.BonePosition("hand"); }

    Rig& rig = Root().AddChild("rig").Add<Rig>(kDummyRig);
};

TEST_F(RigTest, ALoopRaisesEventsAndCompletionsInEveryRoundThoughItIsNotDrawn) {
    // Disabling the component stops the drawing but not the clip's time, unlike switching off the
    // object.
    rig.SetEnabled(false);
    rig.Loop("walk").OnComplete(Noting("complete"));
    EXPECT_EQ(HeardIn(14), Lines{"begin"});
    EXPECT_EQ(HeardIn(1), Lines{"step"});
    EXPECT_THAT(Hand(), IsAt(1.5f, 1));
    EXPECT_EQ(HeardIn(14), Lines{});
    EXPECT_EQ(HeardIn(1), (Lines{"complete", "begin"}));
    // One tick now plays 45 / 60 = 0.75 seconds, one and a half rounds of 0.5, and everything
    // passed on the way is raised in order.
    rig.SetTimeScale(45);
    EXPECT_EQ(HeardIn(1), (Lines{"step", "complete", "begin", "step"}));
}

TEST_F(RigTest, OnePlayedOnceCompletesOnceAndHoldsItsLastPose) {
    rig.PlayOnce("bow").OnComplete(Noting("complete"));
    // Completion comes once, on the tick that reaches the end; the pose then stays until the
    // tracks are cleared.
    EXPECT_EQ(TicksUntilHeard(), 30);
    EXPECT_EQ(HeardIn(100), Lines{});
    EXPECT_THAT(Hand(), IsAt(1, 0));
    rig.ClearTracks();
    EXPECT_THAT(Hand(), IsAt(0, 1));
}

TEST_F(RigTest, AnEntryThatIsReplacedOrClearedRaisesNothingMore) {
    const std::function<void()> endings[] = {[&] { rig.Loop("bow"); }, [&] { rig.ClearTracks(); }};
    for (const auto& end : endings) {
        const TrackEntry entry = rig.PlayOnce("walk").OnComplete(Noting("complete"));
        // From inside its first event, with the rest due in the same tick.
        rig.OnEvent({&rig, [&](std::string_view event) { log.emplace_back(event), end(); }});
        // A tick now lasts a whole second of the clip, so "step" and the completion fall due
        // together with "begin". Ending the entry from within "begin" must drop both.
        rig.SetTimeScale(60);
        EXPECT_EQ(HeardIn(1), Lines{"begin"});
        // The entry is a handle to something already over, and a listener added through it is
        // never called.
        entry.OnComplete(Noting("late"));
        EXPECT_EQ(HeardIn(60), Lines{});
    }
}

TEST_F(RigTest, AnEntryBegunByAHandlerWaitsForTheNextTick) {
    rig.Loop("walk");
    // If the new entry began in the same tick, its "begin" would start another, without end.
    rig.OnEvent({&rig, [&](std::string_view event) { log.emplace_back(event), rig.Loop("walk"); }});
    EXPECT_EQ(HeardIn(2), (Lines{"begin", "begin"}));
}

TEST_F(RigTest, TimeStandsStillWhileTheObjectIsOffOrItsClockDoes) {
    rig.PlayOnce("bow").OnComplete(Noting("complete"));
    Step(10);
    rig.SetActive(false);
    Step(100);
    rig.SetActive(true);
    Time::SetScale(0);
    Step(100);
    rig.SetClock(Clock::Real);
    // 10 of the 30 ticks were played before the stops, so 20 are left. Moving to the real clock
    // frees the rig from the time scale of 0.
    EXPECT_EQ(TicksUntilHeard(), 20);
}

TEST_F(RigTest, AnEventIsNotLostToAFreezeInTheTickThatReachesIt) {
    rig.Loop("walk");
    Step(2);
    rig.SetTimeScale(20);
    // The tick moves the clip from 2/60 to about 0.37 seconds, past "step" at 0.25. The freeze set
    // in that same tick must not swallow the event, but nothing may follow it.
    AddProbe("freezer").on["update"] = [&] { rig.SetTimeScale(0); };
    EXPECT_EQ(HeardIn(5), (Lines{"begin", "step"}));
}

TEST_F(RigTest, ALateListenerHearsOnlyWhatIsStillToCome) {
    const TrackEntry entry = rig.Loop("bow");
    Step(100);
    entry.OnComplete(Noting("complete"));
    // Three rounds of 30 ticks have passed unheard. The fourth ends at tick 120, 20 after the
    // listener came.
    EXPECT_EQ(TicksUntilHeard(), 20);
}

TEST_F(RigTest, AnimationsBlendOverTheirMix) {
    rig.Loop("reach");
    Step();
    rig.PlayOnce("walk").SetMix(1);
    // The mix starts at zero, so the hand does not jump when the new clip is set.
    EXPECT_THAT(Hand(), IsAt(0, 2));
    Step(30);
    // Half of the one-second mix: "reach" holds (0, 2) and the finished "walk" (3, 1), with (1.5,
    // 1.5) between them.
    EXPECT_THAT(Hand(), IsAt(1.5f, 1.5f));
    Step(30);
    EXPECT_THAT(Hand(), IsAt(3, 1));
}

TEST_F(RigTest, AHigherTrackOverridesWhatItKeysUntilItsQueuedFade) {
    rig.PlayOnce("walk");
    rig.PlayOnce("reach", 1);
    rig.QueueEmpty(1, 0.5f, 1);
    Step(60);
    // Each track shows in what it keys: x comes from "walk" below, y from "reach" above. The fade
    // waits one second, then takes half a second to bring y from 2 back to 1.
    EXPECT_THAT(Hand(), IsAt(3, 2));
    Step(15);
    EXPECT_THAT(Hand(), IsAt(3, 1.5f));
    Step(15);
    EXPECT_THAT(Hand(), IsAt(3, 1));
    EXPECT_EQ(rig.Current(1), "");
    EXPECT_EQ(rig.Current(0), "walk");
}

TEST_F(RigTest, AnAnimationLikeAnotherKeepsWhatItDoesNotReplace) {
    rig.PlayOnce("sneak");
    Step(15);
    // Here x runs as in "walk" and y is the clip's own. Its events replace the inherited ones, so
    // neither "begin" nor "step" is heard.
    EXPECT_THAT(Hand(), IsAt(1.5f, 0.5f));
    EXPECT_THAT(log, testing::ElementsAre("tiptoe"));
}

TEST_F(RigTest, AFollowerStandsOnItsBoneInTheSameTickAlsoMirrored) {
    GameObject& weapon = rig.Object().AddChild("weapon");
    const GameObject& tip = weapon.AddChild("tip", {0, 1});
    weapon.Add<BoneFollower>(rig, "hand");
    rig.PlayOnce("bow");
    rig.SetPosition({10, 0});
    rig.Object().SetLocalScale({-1, 1});
    Step(30);
    // The hand ends at (1, 0) in the rig, which mirrored about x = 10 gives 9. The tip shows that
    // the follower takes the bone's turn and mirroring too: its offset points along x, to 8.
    EXPECT_THAT(weapon.Position(), IsAt(9, 0));
    EXPECT_THAT(tip.Position(), IsAt(8, 0));
}

TEST_F(RigTest, UnknownNamesAreRefused) {
    EXPECT_THROW(rig.Loop("fly"), InputError);
    EXPECT_THROW(rig.SetSkin("green"), InputError);
    EXPECT_THROW(rig.BonePosition("tail"), InputError);
    EXPECT_THROW(Rig("fixtures/nobody"), InputError);
}

TEST(RigFile, AFaultIsNamedWithItsLine) {
    const std::string slots = "slots = [{ name = 'body', bone = 'root' }]\n",
                      clip = slots + "[animations.a]\nlength = 1\n";
    const std::pair<std::string, const char*> cases[] = {
        {"slots = [{ name = 'body' }]", ":2: there is no bone \"body\""},
        {"slots = [{ name = 'tail', bone = 'root' }]", ":2: there is no picture \"fixtures/shapes/tail\""},
        {slots + "bones = [{ name = 'a', parent = 'b' }, { name = 'b' }]", ":3: there is no earlier bone"},
        {slots + "[animations.a]\nlength = 0", ":4: an animation must take some time"},
        {clip + "[animations.b]\nlike = 'c'", ":5: there is no earlier animation"},
        {clip + "rotate.root = [[1, 0], [0, 0]]", ":5: keys must be in the order of time"},
        {clip + "move.root = [[0, 1]]", ":5: this key has the wrong number of values"},
        {clip + "alpha.body = [[0, 1, 'bouncy']]", ":5: a key is reached by"},
        {clip + "events = [[2, 'late']]", ":5: this event comes after"},
        {clip + "rotate.root = [[0, 0]", ":5: "},
    };
    // The process number keeps test runs that share a temporary folder from writing to the same
    // file.
    const std::string file = testing::TempDir() + "rig" + std::to_string(getpid()) + ".toml";
    for (const auto& [text, fault] : cases) {
        // The stream is a temporary, closed at the end of the statement, so the text is on disk
        // before ReadRig loads it. Opening it again empties the file for the next case.
        std::ofstream(file) << "art = 'fixtures/shapes'\n" << text;
        EXPECT_THAT([&] { ReadRig(DataNode::Load(file)); },
                    testing::ThrowsMessage<InputError>(testing::StartsWith(file + fault)));
    }
    std::filesystem::remove(file);
}

}  // namespace
