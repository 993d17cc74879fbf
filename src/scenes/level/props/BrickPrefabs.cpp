/*
 * Builds the bricks and the spinning crate, each from a solid box, a look and a behaviour that is
 * handed the parts it works with. The coin brick and the breakable one share two helpers: a touch
 * zone near the underside that notices the hero's head, and a knock above the top that starts
 * switched off. The crate alone moves as a whole, so it is passed to Drive with the area around
 * it.
 */
#include "scenes/level/props/BrickPrefabs.h"

#include "core/DataString.h"
#include "player/bricks/Box.h"
#include "player/bricks/Brick.h"
#include "player/bricks/BrickGlass.h"
#include "player/bricks/BrickGround.h"
#include "player/bricks/BrickIdle.h"
#include "scenes/level/props/PropParts.h"

namespace {

constexpr Vec2 kCell{1, 1};
// The crate picture's size at scale 1.
constexpr float kCrateDrawnSize = 2;

/// Just inside the underside, where the hero's head reaches only as the brick stops him.
Shape Underside() {
    // Reaches from 0.43 to 0.23 below the centre, while the brick's underside lies at 0.5. Being
    // 0.9 wide, it also stays clear of the neighbouring cells.
    return Shape::Box({0.9f, 0.2f}, {0, -0.33f});
}

/// To an enemy on top, a knock from below is a hit of the boomerang.
GameObject& AddKnock(GameObject& brick) {
    // Starts 0.05 above the brick's top, which lies at 0.5, and ends at 0.95, where an enemy's
    // feet would be.
    GameObject& knock = AddTaggedTrigger(brick, DataString::BulletPlayer, Layers::kBoomerang,
                                         StandingBox({0.9f, 0.4f}, 0.55f))
                            .Object();
    knock.SetActive(false);
    return knock;
}

void BuildPlain(GameObject& object, Placement& /*placement*/) {
    object.Add<BrickIdle>();
    object.Add<Sprite>(PropPicture("bricks/plain"), DrawOrder::kPlatforms);
    AddSolid(object, kCell);
}

void BuildCoinBrick(GameObject& object, Placement& placement) {
    AddSolid(object, kCell);
    auto& brick = object.Add<Brick>();
    brick.number = placement.Get("number", 3, 0, 20);
    // The look hangs on a child of its own, so moving that child leaves the solid cell where it
    // is.
    brick.obj = object.AddChild("obj");
    brick.sklanm = AddThemedRig(*brick.obj, "props/coinBrick", DrawOrder::kPlatforms + 1);
    brick.sklanm->Loop("idle");
    brick.collision = AddTouch(object, Layers::kTouch, Underside());
    brick.action = AddKnock(object);
}

void BuildBreakable(GameObject& object, Placement& /*placement*/) {
    // A single burst of 9 pieces, thrown within 40 degrees of straight up and then pulled down by
    // gravity.
    const ParticleStyle debris{.picture = PropPicture("bricks/rubble"),
                               .burst = 9,
                               .duration = 0.1f,
                               .life = {0.7f, 1},
                               .speed = {4, 8},
                               .direction = {50, 130},
                               .size = {0.6f, 1.3f},
                               .spin = {-400, 400},
                               .area = {0.7f, 0.7f},
                               .gravity = {0, -25}};
    auto& brick = object.Add<BrickGround>();
    brick.icon = AddPropSprite(object, "bricks/clayBrick", DrawOrder::kPlatforms).Object();
    brick.fx = object.Instantiate("fx", {}).Add<ParticleSystem>(debris, DrawOrder::kEffects);
    brick.col1 = AddSolid(object, kCell);
    brick.collision = AddTouch(object, Layers::kTouch, Underside());
    // The touch zone's own collider, so it can be read only once collision is set. With col1 the
    // brick then holds both its solid and its sensing shape.
    brick.col2 = brick.collision->Object().Get<Collider>();
    brick.action = AddKnock(object);
}

void BuildGlass(GameObject& object, Placement& placement) {
    auto& brick = object.Add<BrickGlass>();
    brick.cooldown = placement.Get("cooldown", 0.7f, 0.1f, 10.f);
    brick.col1 = AddSolid(object, kCell);
    brick.icon = AddPropSprite(object, "bricks/glassBrick", DrawOrder::kPlatforms).Object();
    // The rig gets an object apart from the icon's, so either look can be shown without the other.
    brick.skeletonView = object.Instantiate("skeletonView", {});
    brick.sklanm = AddThemedRig(*brick.skeletonView, "props/glassBrick", DrawOrder::kPlatforms + 1);
    // Reaches 0.04 past the solid on each side. A body stopped at the glass would not overlap a
    // zone of the same size.
    brick.collision = AddTouch(object, Layers::kZone, Shape::Box(kCell * 1.08f));
}

void BuildCrate(GameObject& object, Placement& placement) {
    const float size = placement.Get("size", kCrateDrawnSize, 1.f, 3.f);
    auto& crate = object.Add<Box>();
    crate.speed = placement.Get("speed", 25.f, -90.f, 90.f);
    AddSolid(object, {size, size});
    // Only the picture is scaled, since the solid already has its final size. A crate of size 3
    // draws its picture at 1.5.
    AddPropSprite(object, "bricks/crate", DrawOrder::kPlatforms)
        .Object()
        .SetLocalScale(size / kCrateDrawnSize);
    Drive(crate, Rect::Around(object.Position(), {size, size}));
}

// The crate turns, so unlike the four bricks it is not marked as footing.
constexpr Kind kKinds[] = {
    {.name = "BrickIdle", .build = BuildPlain, .seat = Kind::Seat::Centre, .footing = true},
    {.name = "Brick", .build = BuildCoinBrick, .seat = Kind::Seat::Centre, .footing = true},
    {.name = "BrickGround", .build = BuildBreakable, .seat = Kind::Seat::Centre, .footing = true},
    {.name = "BrickGlass", .build = BuildGlass, .seat = Kind::Seat::Centre, .footing = true},
    {.name = "Box", .build = BuildCrate, .seat = Kind::Seat::Centre},
};

}  // namespace

std::span<const Kind> BrickKinds() {
    return kKinds;
}
