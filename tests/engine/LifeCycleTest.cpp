/*
 * Probes write the callbacks they receive into one log, and the tests compare its lines to pin
 * down which callbacks objects get, in what order and in which tick. Step advances the engine,
 * while Heard and HeardIn hand over the log and empty it, so each expectation covers just the time
 * since the last one. A bare Heard() after a Step throws away the lines of the set-up. Calls that
 * take effect at once are checked with Heard, those that wait for a tick with HeardIn.
 */
#include "Probe.h"
#include "engine/physics/Physics.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"

namespace {

class LifeCycleTest : public ProbeTest {
protected:
    // Probes refer to this set instead of copying it, so a test that assigns it anew also changes
    // what its existing probes note.
    LifeCycleTest() { watched = {"awake", "enable", "start", "disable", "destroy"}; }
};

TEST_F(LifeCycleTest, SwitchingAParentWakesItsSubtreeInsideTheCall) {
    GameObject& parent = AddOff();
    Probe& child = AddProbe(parent, "child");
    AddProbe(child.Object(), "disabled").SetEnabled(false);
    AddProbe(parent, "off").SetActive(false);
    // Under a parent that is off, switching the child changes only its own flag, so nothing is
    // heard.
    child.SetActive(false);
    child.SetActive(true);
    EXPECT_EQ(HeardIn(1), Lines{});

    parent.SetActive(true);
    // No tick has passed, so these calls came from within SetActive. A disabled component on an
    // active object wakes but is not enabled, and the object that is itself off stays silent.
    EXPECT_EQ(Heard(), (Lines{"child awake", "child enable", "disabled awake"}));
    EXPECT_EQ(HeardIn(2), Lines{"child start"});
    parent.SetActive(false);
    EXPECT_EQ(Heard(), Lines{"child disable"});
    EXPECT_TRUE(child.Object().ActiveSelf());
    parent.SetActive(true);
    // Awake and start come once in a lifetime; a second switching on brings only enable.
    EXPECT_EQ(HeardIn(1), Lines{"child enable"});
}

TEST_F(LifeCycleTest, ASceneIsWiredWholeBeforeItWakesAndOnlyKeptObjectsOutliveIt) {
    const Ref<Probe> old = AddProbe("old"), kept = AddProbe("kept", {3, 4});
    kept->Object().KeepAcrossScenes();
    engine.scenes.Register("next", [&](GameObject& root) {
        AddProbe(root, "new");
        // Noted after the new probe was added yet heard before it wakes: components sleep until
        // the whole scene has been built.
        log.push_back("wired");
    });
    Step();
    Heard();
    engine.scenes.Load("next");
    // Load only asks for the change. The old scene lives on until the next tick, though an unknown
    // name throws at once.
    EXPECT_TRUE(old);
    EXPECT_EQ(HeardIn(1),
              (Lines{"old disable", "old destroy", "wired", "new awake", "new enable", "new start"}));
    EXPECT_FALSE(old);
    EXPECT_EQ(kept->Position(), (Vec2{3, 4}));
    EXPECT_THROW(engine.scenes.Load("unknown"), std::out_of_range);
}

TEST_F(LifeCycleTest, AComponentHasStartedBeforeItsFirstContactOrEndOfFrame) {
    Probe& maker = AddProbe("maker");
    const auto addTrigger = [](const Probe& probe) {
        probe.Object().Add<Collider>(Collider::Type::Trigger, Layer{}, Shape::Circle(1));
    };
    Physics::LetMeet({}, Layer{});
    addTrigger(maker);
    Step();
    Heard();

    watched = {"start", "enter"};
    // Added after the first Step, so that the maker becomes visible in the tick that is listened
    // to.
    maker.Object().Add<Sprite>(Picture::White());
    // The new probe sits on the maker, so they touch in the tick it is made; its start must still
    // be heard before either side's contact.
    maker.on["fixed"] = [&] { addTrigger(AddProbe("early")); };
    maker.on["visible"] = [&] {
        AddProbe("late").StartRoutine(NoteAfter("end of frame", Wait::EndOfFrame()));
    };
    EXPECT_EQ(HeardIn(1),
              (Lines{"early start", "maker enter early", "early enter maker", "late start", "end of frame"}));
}

TEST_F(LifeCycleTest, AComponentSwitchedOffBeforeItsTurnLosesIt) {
    watched = {"start", "update"};
    Probe &first = AddProbe("first"), &second = AddProbe("second"), &third = AddProbe("third");
    first.on["start"] = [&] { second.SetEnabled(false); };
    first.on["update"] = [&] { third.SetActive(false); };
    // The second probe is disabled before its start, and the third is switched off after its start
    // but before its update.
    EXPECT_EQ(HeardIn(1), (Lines{"first start", "third start", "first update"}));
    second.SetEnabled(true);
    // The start that was missed is made up for, before the first update. The third stays off.
    EXPECT_EQ(HeardIn(1), (Lines{"second start", "first update", "second update"}));
}

TEST_F(LifeCycleTest, DestructionWaitsForTheEndOfTheTickAndTakesTheSubtree) {
    const Ref<Probe> parent = AddProbe("parent"), child = AddProbe(parent->Object(), "child");
    // This one sits in a subtree that is off. It goes with the parent but gets neither disable nor
    // destroy, since it never woke.
    const Ref<Probe> neverAwake = AddProbe(parent->Object().Instantiate("off", {}), "never awake");
    Step();
    Heard();
    parent->Object().Destroy();
    child->Object().Destroy();
    // Asking again, or for a child whose parent is already doomed, must not bring a second round
    // of callbacks.
    parent->Object().Destroy();
    EXPECT_TRUE(child->Live());
    EXPECT_EQ(HeardIn(1), (Lines{"parent disable", "child disable", "parent destroy", "child destroy"}));
    // A new object may take the freed place, so a Ref that merely looked at an address could seem
    // alive again.
    AddProbe("reuses the memory");
    EXPECT_FALSE(parent || child || neverAwake);
}

TEST_F(LifeCycleTest, AnythingMayBeDoneInsideAnyCallback) {
    const std::map<std::string, std::function<void(Probe&)>> deeds{
        {"switch off", [](Probe& self) { self.SetActive(false); }},
        {"switch on", [](Probe& self) { self.Object().Parent()->SetActive(true); }},
        {"blink", [](Probe& self) { self.SetActive(false), self.SetActive(true); }},
        {"destroy", [](Probe& self) { self.Object().Parent()->Destroy(); }},
        {"add a child", [&](Probe& self) { AddProbe(self.Object(), "added"); }},
        {"add a component", [&](Probe& self) { self.Object().Add<Probe>(log, watched); }},
    };
    watched = {"enable", "disable", "update"};
    for (const char* call : {"awake", "enable", "start", "fixed", "update", "disable", "destroy"}) {
        for (const auto& [name, deed] : deeds) {
            SCOPED_TRACE(name + " in " + call);
            const Ref<GameObject> parent = AddOff();
            Probe& actor = AddProbe(*parent, "actor");
            AddProbe(*parent, "sibling");
            // The flag is set before the deed runs. Without it, blinking inside enable would call
            // itself without end. The lambda refers to variables of this round, so the actor has
            // to be gone before the round ends.
            actor.on[call] = [&, done = false]() mutable {
                if (!std::exchange(done, true)) deed(actor);
            };
            parent->SetActive(true);
            Step(2);
            if (parent) parent->Destroy();
            // Nothing has emptied the log since the parent was switched on, so this holds the
            // whole life of the actor, its sibling and whatever was added.
            const Lines heard = HeardIn(1);
            const auto count = [&](const char* ending) {
                return std::ranges::count_if(heard,
                                             [&](const std::string& line) { return line.ends_with(ending); });
            };
            EXPECT_EQ(count("enable"), count("disable"));
            EXPECT_FALSE(parent);
            ASSERT_EQ(HeardIn(1), Lines{});
        }
    }
}

TEST_F(LifeCycleTest, WhatAnOwnerLeftWaitingDiesWithIt) {
    Probe& owner = AddProbe("owner");
    const Callback<> stored{&owner, [&] { log.push_back("stored"); }};
    // Noting makes a callback without an owner, so its silence shows that the tween itself ended
    // with its object.
    const Tween tween = Tweens::MoveX(owner.Object(), 1, 0.5f).OnComplete(Noting("tween"));
    owner.Invoke(0.5f, Noting("delayed call"));
    const RoutineHandle routine = owner.StartRoutine(NoteAfter("routine", Wait::Seconds(0.5f)));
    owner.Object().Destroy();
    Step();
    Heard();
    // Calling a callback whose owner is gone does nothing.
    stored();
    EXPECT_EQ(HeardIn(60), Lines{});
    EXPECT_FALSE(stored || tween || routine);
}

TEST_F(LifeCycleTest, ACallbackMayReplaceTheSlotItIsCalledFrom) {
    Callback<> slot;
    slot = Callback<>::Unowned([&, line = std::string("a capture that must outlive its slot")] {
        slot = Noting("second");
        // By now the slot holds another callback, yet this capture must still be intact. The text
        // is too long for the usual small-string buffers, so a use after its release is easier to
        // detect.
        log.push_back(line);
    });
    slot();
    slot();
    EXPECT_EQ(Heard(), (Lines{"a capture that must outlive its slot", "second"}));
}

TEST_F(LifeCycleTest, ChildrenFollowTheirParentAndKeepTheirPlaceWhenTheyChangeIt) {
    GameObject& parent = Root().AddChild("parent", {10, 0});
    GameObject& marker = parent.AddChild("marker", {2, 1});
    EXPECT_THAT(marker.Position(), IsAt(12, 1));
    parent.SetLocalScale({-1, 1});
    EXPECT_THAT(marker.Position(), IsAt(8, 1));
    parent.SetLocalRotation(90);
    // The mirror comes first, then the turn: (2, 1) becomes (-2, 1), then (-1, -2), which from
    // (10, 0) gives (9, -2).
    EXPECT_THAT(marker.Position(), IsAt(9, -2));

    // A point away from the marker's origin also shows whether its turn and mirroring survive the
    // change of parent.
    const Vec2 tip = marker.World() * Vec2{1, 2};
    marker.SetParent(nullptr);
    parent.SetPosition({});
    EXPECT_THAT(marker.World() * (Vec2{1, 2}), IsAt(tip.x, tip.y));
    marker.SetParent(&AddOff());
    EXPECT_FALSE(marker.ActiveInHierarchy());
}

}  // namespace
