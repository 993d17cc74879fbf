/*
 * Checks which enter and exit events colliders raise, for whom and in what order. Each test places
 * named probes, runs steps with HeardIn and compares the lines they logged, where "a enter b"
 * means that a was told of b. Contacts are worked out in a step, so changes made between two steps
 * show up in the next one, and what a listener does during an event affects the events still to
 * come. The expected lists are in exact order, so the order in which things are added matters.
 */
#include "Probe.h"
#include "engine/physics/Physics.h"

namespace {

// The constructor lets kThings meet itself and nothing else, so a thing on kStrangers stays
// without contacts.
constexpr Layer kThings{1}, kStrangers{2};
constexpr auto kTrigger = Collider::Type::Trigger, kSolid = Collider::Type::Solid;

class ContactTest : public ProbeTest {
protected:
    ContactTest() {
        watched = {"enter", "exit"};
        Physics::LetMeet(kThings, kThings);
    }

    // The box is one unit wide around its object, so two things side by side meet at a distance of
    // 0.9 and not at 1.1.
    Probe& AddThing(std::string name, Vec2 at = {}, Collider::Type type = kTrigger, Layer layer = kThings) {
        Probe& probe = AddProbe(std::move(name), at);
        probe.Object().Add<Collider>(type, layer, Shape::Box({1, 1}));
        return probe;
    }
    static Collider& ColliderOf(const Probe& probe) { return *probe.Object().Get<Collider>(); }

    void Clear() {
        for (GameObject* object : Root().Children()) object->Destroy();
        // Runs one step and drops its lines, so that exits caused by the clearing do not show up
        // in the next case.
        HeardIn(1);
    }

    // Within a pair, the thing added first hears first.
    const Lines kBothEnter{"a enter b", "b enter a"}, kBothExit{"a exit b", "b exit a"};
};

TEST_F(ContactTest, ATriggerMeetsWhatItsLayerMeetsWithoutAnyBody) {
    const struct {
        Collider::Type a, b;
        Layer layerOfB;
        bool meet;
    } cases[] = {{kTrigger, kTrigger, kThings, true},
                 {kTrigger, kSolid, kThings, true},
                 {kSolid, kTrigger, kThings, true},
                 {kSolid, kSolid, kThings, false},
                 {kTrigger, kTrigger, kStrangers, false}};
    for (const auto& [a, b, layer, meet] : cases) {
        AddThing("a", {}, a);
        AddThing("b", {0.9f, 0}, b, layer);
        // Three steps are run to show that a lasting contact raises its enter once and does not
        // repeat it.
        EXPECT_EQ(HeardIn(3), meet ? kBothEnter : Lines{});
        Clear();
    }
}

TEST_F(ContactTest, ShapesMeetNotTheirBounds) {
    ColliderOf(AddThing("a")).SetShape(Shape::Circle(1));
    // The nearest corner of b is at (0.8, 0.8), 1.13 from the middle of a circle of radius 1,
    // though the bounds overlap. At 1.1 the corner is at 0.6 both ways, 0.85 away, and they meet.
    Probe& b = AddThing("b", {1.3f, 1.3f});
    EXPECT_EQ(HeardIn(1), Lines{});
    b.SetPosition({1.1f, 1.1f});
    EXPECT_EQ(HeardIn(1), kBothEnter);
}

TEST_F(ContactTest, EventsBelongToTheCollidersOwnObjectWhichItsParentMirrors) {
    Probe& parent = AddProbe("parent");
    Probe& a = AddThing("a", {2, 0});
    a.Object().SetParent(&parent.Object());
    AddThing("b", {-2, 0});
    EXPECT_EQ(HeardIn(1), Lines{});
    // Mirroring the parent takes a from 2 to -2, onto b. The parent is a probe as well and must
    // hear nothing.
    parent.Object().SetLocalScale({-1, 1});
    EXPECT_EQ(HeardIn(1), kBothEnter);
}

TEST_F(ContactTest, WhatAChangeToOneSideOfAPairRaises) {
    const struct {
        const char* name;
        std::function<void(GameObject&, Collider&)> change;
        Lines heard;
    } cases[] = {
        {"moved a little",
         [](GameObject& a, Collider&) {
             a.SetPosition({0.3f, 0});
         },
         {}},
        {"mirrored",
         [](GameObject& a, Collider&) {
             a.SetLocalScale({-1, 1});
         },
         {}},
        {"resized", [](GameObject&, Collider& shape) { shape.SetShape(Shape::Circle(3)); }, {}},
        {"re-parented",
         [&](GameObject& a, Collider&) {
             // The new parent is far off at (9, 9), so silence means that a kept its place in the
             // world.
             a.SetParent(&Root().AddChild("lift", {9, 9}));
         },
         {}},
        {"away and back",
         [](GameObject& a, Collider&) {
             // No step runs between the two moves, so the absence goes unseen. Switching a
             // collider or an object off and on is different: that ends the contact and starts a
             // new one.
             a.SetPosition({9, 0}), a.SetPosition({});
         },
         {}},
        {"moved away",
         [](GameObject& a, Collider&) {
             a.SetPosition({1.1f, 0});
         },
         kBothExit},
        {"collider off", [](GameObject&, Collider& shape) { shape.SetEnabled(false); }, kBothExit},
        {"object off", [](GameObject& a, Collider&) { a.SetActive(false); }, {"b exit a"}},
        {"destroyed", [](GameObject& a, Collider&) { a.Destroy(); }, {"b exit a"}},
        {"collider off and on",
         [](GameObject&, Collider& shape) { shape.SetEnabled(false), shape.SetEnabled(true); },
         {"a exit b", "b exit a", "a enter b", "b enter a"}},
        {"object off and on",
         [](GameObject& a, Collider&) { a.SetActive(false), a.SetActive(true); },
         {"b exit a", "a enter b", "b enter a"}},
        {"listener disabled, moved away",
         [](GameObject& a, Collider&) {
             // A disabled listener still hears the exit, whereas one whose whole object is off
             // does not.
             a.Get<Probe>()->SetEnabled(false), a.SetPosition({9, 0});
         },
         kBothExit},
    };
    for (const auto& [name, change, heard] : cases) {
        Probe& a = AddThing("a");
        AddThing("b");
        ASSERT_EQ(HeardIn(1), kBothEnter);
        change(a.Object(), ColliderOf(a));
        EXPECT_EQ(HeardIn(3), heard) << name;
        Clear();
    }
}

TEST_F(ContactTest, TheOtherSideStillHearsWhenTheFirstSwitchesItselfOff) {
    Probe& a = AddThing("a");
    AddThing("b");
    // It switches itself off inside its own event, before b has been told. The enter still reaches
    // b, and the exit follows a step later for b alone, as a is off by then.
    a.on["enter"] = [&] { a.SetActive(false); };
    EXPECT_EQ(HeardIn(1), kBothEnter);
    EXPECT_EQ(HeardIn(1), Lines{"b exit a"});
}

TEST_F(ContactTest, AnObjectReusedWithinTheStepHearsNothingOfItsFormerPlace) {
    Probe &a = AddThing("a"), &b = AddThing("b");
    // The contact was found before b was moved away and reused, so b must not be told of it.
    // Having heard the enter, a gets its exit in the next step.
    a.on["enter"] = [&] {
        b.SetActive(false);
        b.SetPosition({9, 0});
        b.SetActive(true);
    };
    EXPECT_EQ(HeardIn(2), (Lines{"a enter b", "a exit b"}));
}

TEST_F(ContactTest, FeetComeBeforeTheBodyThoughTheyAreYounger) {
    AddThing("enemy");
    AddThing("body", {0.8f, 0});
    // The enemy at 0 overlaps both by 0.2, while feet and body are 1.6 apart and do not meet. The
    // priority puts the pair with the feet first, where the order of adding would put the body
    // first.
    ColliderOf(AddThing("feet", {-0.8f, 0})).contactPriority = 1;
    EXPECT_EQ(HeardIn(1),
              (Lines{"enemy enter feet", "feet enter enemy", "enemy enter body", "body enter enemy"}));
}

}  // namespace
