/*
 * Turns placements from a level into working traps. A builder adds the trap's component, fills it
 * with settings read from the placement, and hangs the sprites, triggers and markers on it that
 * the component works with. Where a builder lifts its object, that comes before markers, paths and
 * reaches, because those are taken from the raised position. The table at the end ties the kind
 * names to the builders, and TrapKinds hands it out.
 */
#include "scenes/level/props/TrapPrefabs.h"

#include "player/traps/Arrow.h"
#include "player/traps/BearTrap.h"
#include "player/traps/Collapse.h"
#include "player/traps/Mace1.h"
#include "player/traps/RoundTrap.h"
#include "player/traps/SawTrap.h"
#include "scenes/level/props/PropParts.h"

namespace {

// What hurts ends a little inside the drawn points.
constexpr float kBladeRadius = 0.62f, kMaceRadius = 0.52f;
/// In front of the terrain and of what is stood on.
constexpr int kFront = DrawOrder::kPlatforms + 10;
constexpr float kLongestWait = 20;
constexpr int kCrusherReach = 99;

/// The arrow hides in it, so it stands a little beyond the end of the run.
void AddQuiver(const Placement& placement, Vec2 end, Vec2 otherEnd) {
    // Points from this end to the other. For ends at {0, 0} and {-6, 0} the first mouth is {-1,
    // 0}, so that quiver moves to x = 0.15, just behind the start, and is turned by 180 - 90 = 90
    // degrees. A mouth that points straight up needs no turn.
    const Vec2 mouth = (otherEnd - end).Normalized();
    AddFixture(placement, "traps/quiver", kFront + 1, end - mouth * 0.15f)
        .Object()
        .SetLocalRotation(mouth.Angle() - 90);
}

void BuildArrow(GameObject& object, Placement& placement) {
    Lift(object, 0.5f);
    auto& arrow = object.Add<Arrow>();
    arrow.targetObject = AddMarker(object, placement, "targetObject", {-6, 0});
    arrow.speed = placement.Get("speed", 6.f, 1.f, 14.f);
    arrow.delay = placement.Get("delay", 1.f, 0.f, kLongestWait);
    arrow.myRen = object.Add<Sprite>(PropPicture("traps/arrow"), kFront);
    arrow.col = AddTrigger(object, Layers::kTouch, Shape::Box({0.22f, 1}));
    // Read after the lift and after the marker is set, so that the quivers and the clockwork's
    // reach lie on the raised line the arrow flies along.
    const Vec2 near = object.Position(), far = arrow.targetObject->Position();
    AddQuiver(placement, near, far);
    AddQuiver(placement, far, near);
    Drive(arrow, Between(near, far));
}

void BuildRoundTrap(GameObject& object, Placement& placement) {
    Lift(object, 0.5f);
    auto& saw = object.Add<RoundTrap>();
    // Must come before the clockwork and the rails, which both use the finished path.
    saw.tweenPath = ReadPath(object, placement, "tweenPath", 3);
    saw.luoi = AddPropSprite(object, "traps/blade", DrawOrder::kProps).Object();
    saw.clockwork = AddClockwork(object, ReachOf(object, saw.tweenPath));
    AddPropSprite(object, "traps/boss", DrawOrder::kProps + 1);
    AddTrigger(object, Layers::kTouch, Shape::Circle(kBladeRadius));
    // Rails and caps go on the map and not on the saw, so they stay put while it travels. Where
    // two legs meet, both put a cap on the shared point.
    saw.tweenPath.ForEachLeg(object.Position(), [&](Vec2 from, Vec2 to) {
        auto& rail =
            placement.site.map.AddChild("rail").Add<Line>(PropPicture("traps/rail"), DrawOrder::kTracks);
        rail.SetPoint(0, from);
        rail.SetPoint(1, to);
        for (const Vec2 end : {from, to}) AddFixture(placement, "platforms/cap", DrawOrder::kTracks + 1, end);
    });
}

void BuildSaw(GameObject& object, Placement& placement) {
    placement.RequireGround(1);
    auto& saw = object.Add<SawTrap>();
    saw.startDelay = placement.Get("startDelay", 0.f, 0.f, kLongestWait);
    saw.cooldown1 = placement.Get("cooldown1", 1.f, 0.f, kLongestWait);
    saw.cooldown2 = placement.Get("cooldown2", 0.75f, 0.f, kLongestWait);
    saw.timeScale = placement.Get("timeScale", 0.f, 0.f, 2.f);
    saw.sklanm = AddThemedRig(object, "props/saw", DrawOrder::kProps);
    saw.sklanm->Loop("spin", 1);
    saw.collision = AddTouch(object, Layers::kTouch, Shape::Circle(kBladeRadius));
    AddPropSprite(object, "traps/sawSlot", kFront);
    // The reach is an empty rectangle at the object's own place, since the saw has no path to
    // cover.
    Drive(saw, Rect::Around(object.Position(), {}));
}

void BuildBearTrap(GameObject& object, Placement& placement) {
    placement.RequireGround(1);
    auto& trap = object.Add<BearTrap>();
    trap.cooldown = placement.Get("cooldown", 2.f, 0.f, kLongestWait);
    trap.sklanm = AddThemedRig(object, "props/bearTrap", kFront);
    trap.col = AddTrigger(object, Layers::kTouch, StandingBox({0.9f, 0.45f}));
    trap.mask = Layers::kGround;
}

void BuildMace(GameObject& object, Placement& placement) {
    // One more than the ceiling result: a result of 3 makes the arm 4 long. It is used further
    // down to grow the mace's reach on the clockwork.
    const float arm = float(placement.RequireCeiling() + 1);
    Lift(object, 0.7f);  // Its spikes just clear the floor of its cell.
    auto& mace = object.Add<Mace1>();
    // The component's own initial values serve as defaults for ratio and speed, so a change to
    // those in Mace1 also changes maces whose placement leaves them out.
    mace.ratio = placement.Get("ratio", mace.ratio, -85.f, 85.f);
    mace.speed = placement.Get("speed", mace.speed, 0.5f, 10.f);
    mace.tweenObj = object.AddChild("arm");
    // The head gets its own TrapBase and trigger, because it is the head that hurts, and both have
    // to move with it. The object that carries Mace1 stays at the mount.
    mace.icon = AddPropSprite(*mace.tweenObj, "traps/maceHead", kFront).Object();
    mace.icon->Add<TrapBase>();
    AddTrigger(*mace.icon, Layers::kTouch, Shape::Circle(kMaceRadius));
    mace.line = object.Add<Line>(PropPicture("traps/chain"), DrawOrder::kTracks);
    mace.mask = Layers::kGround;
    mace.clockwork = Drive(mace, Rect::Around(object.Position(), {}).Grown(arm));
    AddPropSprite(object, "traps/mount", kFront);
}

// The tips of its spikes end on the far side of its cell.
void BuildCrusher(GameObject& object, Placement& placement) {
    Lift(object, 0.5f);
    auto& crusher = object.Add<Collapse>();
    crusher.target = AddMarker(object, placement, "target", {0, 1});
    const Vec2 axis = Collapse::AxisOf(placement.Get("target", Vec2{0, 1}));
    // Looks along the axis for the anchor. The casts need an axis that lies along the grid, as
    // they cut fractions off. The result is used as a distance in cells, and 0 is refused because
    // the crusher would have no room to move.
    const int run = placement.Require({int(axis.x), int(axis.y)}, kCrusherReach, "anchor for");
    if (run == 0) placement.Fail("a Collapse needs a free cell between itself and its anchor");

    crusher.speedDown = placement.Get("speedDown", 12.f, 1.f, 20.f);
    crusher.speedUp = placement.Get("speedUp", 3.f, 0.5f, 20.f);
    crusher.startDelay = placement.Get("startDelay", 0.f, 0.f, kLongestWait);
    crusher.delay = placement.Get("delay", 1.f, 0.f, kLongestWait);
    crusher.b1 = AddPropSprite(object, "traps/crusher", DrawOrder::kProps).Object();
    crusher.origin = object.AddChild("origin", {0, 0.85f});
    crusher.post = AddPropSprite(object, "traps/mount", kFront).Object();
    crusher.line = object.Add<Line>(PropPicture("traps/barbedChain"), DrawOrder::kTracks);
    // Two separate triggers: a wide one on a child, whose contacts are handed on through a
    // CollisionScript, and a small box on the object itself.
    crusher.collision = AddTouch(object, Layers::kTouch, StandingBox({1.5f, 1.2f}, -0.42f));
    crusher.box = AddTrigger(object, Layers::kTouch, Shape::Box({0.3f, 0.3f}));
    crusher.mask = Layers::kGround;
    // Covers the run from the raised start to the anchor side. With an axis of {0, 1} and a run of
    // 4 it spans 4 units upwards.
    Drive(crusher, Between(object.Position(), object.Position() + axis * float(run)));
}

// A new trap needs its builder above and an entry here.
constexpr Kind kKinds[] = {
    {.name = "Arrow", .build = BuildArrow}, {.name = "RoundTrap", .build = BuildRoundTrap},
    {.name = "SawTrap", .build = BuildSaw}, {.name = "BearTrap", .build = BuildBearTrap},
    {.name = "Mace1", .build = BuildMace},  {.name = "Collapse", .build = BuildCrusher},
};

}  // namespace

// The span points at a constant table with static storage, so it stays valid as long as the
// program runs.
std::span<const Kind> TrapKinds() {
    return kKinds;
}
