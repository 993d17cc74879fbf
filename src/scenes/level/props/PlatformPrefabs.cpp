/*
 * Builds the platforms and the other things the hero stands on or is thrown by. Builders of decks
 * call Seat first, because it lifts the object, and the paths, ghosts and driven areas worked out
 * afterwards start from the lifted position. Decks that carry the hero go through AddCarrier,
 * which adds the solid, a standing zone on top and a core inside. Things that move by themselves
 * are then handed to Drive or given a clockwork, along with the area they can reach.
 */
#include "scenes/level/props/PlatformPrefabs.h"

#include "engine/physics/Body.h"
#include "player/mechanisms/Rotate.h"
#include "player/mechanisms/Seesaw.h"
#include "player/mechanisms/Springs.h"
#include "player/platforms/Chain.h"
#include "player/platforms/GridPlatform.h"
#include "player/platforms/Platform.h"
#include "player/platforms/PlatformAround.h"
#include "player/platforms/PlatformAuto.h"
#include "player/platforms/PlatformFade.h"
#include "player/platforms/PlatformOneWay.h"
#include "player/platforms/PlatformTween.h"
#include "scenes/level/props/PropParts.h"

namespace {

constexpr float kThickness = 0.4f;
/// A deck's picture reaches past its solid box by this much.
constexpr Vec2 kPictureMargin{0.08f, 0.32f};
/// How deep the hero may be pressed into a deck before it lets him through.
constexpr float kCoreDepth = 0.13f;
// Used when the file gives no speed for a path or for PlatformAuto.
constexpr float kDeckSpeed = 2.5f;
constexpr int kWorksOrder = DrawOrder::kPlatforms + 1;

/// Brings the deck's top level with the top of its cell, and gives its width.
float Seat(GameObject& object, Placement& placement, float width = 3) {
    // Raises the deck's centre by 0.8, so that with a thickness of 0.4 it fills the cell from 0.6
    // to 1. Call it once only, as each call lifts again.
    Lift(object, 1 - kThickness / 2);
    return placement.Get("width", width, 2.f, 9.f);
}

// A deck 3 wide gets a picture of 3.08 by 0.72.
Vec2 PictureSize(float width) {
    return Vec2{width, kThickness} + kPictureMargin;
}

/// The child "icon", with the picture and the solid box.
Collider& AddDeck(GameObject& parent, float width, std::string_view picture = "platforms/deck",
                  Vec2 place = {}) {
    GameObject& icon = parent.AddChild("icon", place);
    icon.Add<Sprite>(PropPicture(picture), DrawOrder::kPlatforms).SetSize(PictureSize(width));
    return AddSolid(icon, {width, kThickness});
}

// Takes a place in the world and not an offset, because it is not attached to the deck and stays
// visible when that is gone.
void AddGhost(const Placement& placement, Vec2 world, float width) {
    AddFixture(placement, "platforms/ghostDeck", DrawOrder::kTracks, world).SetSize(PictureSize(width));
}

/// A little narrower than the deck, so that brushing its end is not standing on it.
Detection& AddStandingZone(GameObject& part, float width) {
    // A strip 0.12 high that begins exactly at the deck's top face, half a thickness above its
    // centre.
    return AddZone(part, StandingBox({width - 0.1f, 0.12f}, kThickness / 2));
}

// The behaviour goes on object, while everything that carries goes on part. The two may be the
// same object, or part may be a child that moves by itself, as in BuildAround. T must have the
// fields part, deck, sensor and core.
template <class T>
T& AddCarrier(GameObject& object, GameObject& part, float width) {
    T& carrier = object.Add<T>();
    part.Add<Body>();  // By this a walker knows that it rides.
    carrier.part = part;
    carrier.deck = AddDeck(part, width);
    carrier.sensor = AddStandingZone(part, width);
    // Lies kCoreDepth inside every face: a deck 3 wide has a core of 2.74 by 0.14. Merely touching
    // the deck therefore never reaches it.
    carrier.core = AddZone(part, Shape::Box({width - 2 * kCoreDepth, kThickness - 2 * kCoreDepth}));
    return carrier;
}

void AddPulley(GameObject& part) {
    AddThemedRig(part, "props/pulley", kWorksOrder).Loop("move");
}

template <class T>
void BuildRidden(GameObject& object, Placement& placement, std::string_view works, float sunk) {
    // Seat runs while the arguments are worked out, so the object is already lifted when the deck
    // is added and the path is read.
    T& platform = AddCarrier<T>(object, object, Seat(object, placement));
    platform.movePath = ReadPath(object, placement, "movePath", kDeckSpeed);
    platform.sklanm = AddThemedRig(object.AddChild("works", {0, -sunk}), works, kWorksOrder);
}

void BuildPlatform(GameObject& object, Placement& placement) {
    BuildRidden<Platform>(object, placement, "props/winch", 0.13f);
}

void BuildOneWay(GameObject& object, Placement& placement) {
    BuildRidden<PlatformOneWay>(object, placement, "props/propeller", 0);
}

void BuildTween(GameObject& object, Placement& placement) {
    auto& platform = AddCarrier<PlatformTween>(object, object, Seat(object, placement));
    platform.movePath = ReadPath(object, placement, "movePath", kDeckSpeed);
    // Needs the path, since the reach is worked out from it.
    platform.clockwork = AddClockwork(object, ReachOf(object, platform.movePath));
    AddPulley(object);
}

void BuildAuto(GameObject& object, Placement& placement) {
    auto& platform = AddCarrier<PlatformAuto>(object, object, Seat(object, placement));
    platform.speed = placement.Get("speed", kDeckSpeed, 0.5f, 7.f);
    platform.originTransform = AddMarker(object, placement, "originTransform", {});
    platform.targetTransform = AddMarker(object, placement, "targetTransform", {6, 0});
    // The object's own position is included because it need not lie between the two markers. By
    // default they span from the start to 6 cells to the right.
    Drive(platform, Between(platform.originTransform->Position(), platform.targetTransform->Position())
                        .Including(object.Position()));
    AddPulley(object);
}

void BuildAround(GameObject& object, Placement& placement) {
    const float width = Seat(object, placement);
    // The offset from the hub to the deck's starting place; its length is the radius of the
    // circle.
    const Vec2 arm = placement.Get("part", Vec2{-3, 0});
    // The hub keeps its place and carries the behaviour, while the child is the part that travels.
    auto& platform = AddCarrier<PlatformAround>(object, object.AddChild("part", arm), width);
    platform.speed = placement.Get("speed", 4.5f, 1.f, 12.f);
    platform.reverse = placement.Get("reverse", false);
    platform.line = object.Add<Line>(PropPicture("platforms/link"), DrawOrder::kTracks);
    AddPropSprite(object, "platforms/hub", DrawOrder::kTracks + 1);
    AddPropSprite(*platform.part, "platforms/wheel", kWorksOrder);
    // An empty rectangle at the hub, grown by the radius: an arm of {-3, 4} has length 5 and so
    // reaches 5 each way.
    Drive(platform, Rect::Around(object.Position(), {}).Grown(arm.Length()));
}

void BuildFade(GameObject& object, Placement& placement) {
    const float width = Seat(object, placement);
    auto& platform = object.Add<PlatformFade>();
    platform.waitTime = placement.Get("waitTime", 1.f, 0.f, 10.f);
    platform.fadeTime = placement.Get("fadeTime", 0.6f, 0.1f, 10.f);
    platform.box = AddDeck(object, width, "platforms/mistDeck");
    // AddDeck puts the picture and the solid on the same child, so the sprite is found through the
    // box.
    platform.spriteRenderer = platform.box->Object().Get<Sprite>();
    // Extends 0.05 past the solid on each side, so that standing on the deck or leaning against it
    // counts as contact.
    platform.collisionScript = AddTouch(object, Layers::kZone, Shape::Box({width + 0.1f, kThickness + 0.1f}));
    AddGhost(placement, object.Position(), width);
}

void BuildGrid(GameObject& object, Placement& placement) {
    const float width = Seat(object, placement, 2);
    Rect decks;
    for (const Vec2 offset : placement.Get("platforms", std::vector<Vec2>{{0, 0}})) {
        AddDeck(object, width, "platforms/runeDeck", offset);
        AddGhost(placement, object.Position() + offset, width);
        // Widened by half a deck on both sides of each offset. Decks 2 wide at 0 and at {4, 0}
        // span -1 to 5, and a range of 3.5 stretches the zone from -4.5 to 8.5.
        decks = decks.Including(offset - Vec2{width / 2, 0}).Including(offset + Vec2{width / 2, 0});
    }
    const Rect zone = decks.Grown(placement.Get("range", 3.5f, 1.f, 20.f));
    AddTrigger(object, Layers::kZone, Shape::Box(zone.Size(), zone.Centre()));
    // Added after the decks and the trigger, and given no references to them.
    object.Add<GridPlatform>();
}

void BuildSpring(GameObject& object, Placement& placement) {
    // A spring stands on the floor of its cell, so it needs ground and is not lifted by Seat.
    placement.RequireGround(1);
    auto& spring = object.Add<Springs>();
    spring.force = placement.Get("force", spring.force, 5.f, 25.f);
    spring.sklanm = AddThemedRig(object, "props/spring", DrawOrder::kPlatforms);
    AddTrigger(object, Layers::kTouch, StandingBox({0.8f, 0.6f}));
}

void BuildSeesaw(GameObject& object, Placement& placement) {
    const float width = Seat(object, placement, 5);
    auto& seesaw = object.Add<Seesaw>();
    seesaw.accelerate = placement.Get("accelerate", 12.f, 1.f, 60.f);
    // Hangs on the map and not on the seesaw, so it does not tilt with the deck. It is placed
    // after Seat and so matches the lifted pivot.
    seesaw.parent = placement.site.map.AddChild("parent");
    seesaw.parent->SetPosition(object.Position());
    // The ends are children and tilt with the deck. At the default width they lie 2.5 either side
    // of the pivot.
    seesaw.left = object.AddChild("left", {-width / 2, 0});
    seesaw.right = object.AddChild("right", {width / 2, 0});
    seesaw.collision = AddStandingZone(object, width);
    AddDeck(object, width);
    AddPropSprite(object, "platforms/wheel", kWorksOrder);
    // A fixture at a place in the world, so the support stays upright while the deck tips.
    AddFixture(placement, "platforms/fulcrum", DrawOrder::kProps, object.Position());
}

void BuildSpinner(GameObject& object, Placement& placement) {
    const float width = Seat(object, placement, 5);
    auto& spinner = object.Add<Rotate>();
    spinner.speed = placement.Get("speed", spinner.speed, 0.f, 20.f);
    // The sign chooses which way it turns, and 0 is within the limits.
    spinner.rotateDirection = placement.Get("rotateDirection", -5.f, -10.f, 10.f);
    AddDeck(object, width);
    AddPropSprite(object, "platforms/hub", kWorksOrder);
    // Square, because a deck turning about its centre reaches half its width upwards and downwards
    // as well as sideways.
    Drive(spinner, Rect::Around(object.Position(), {width, width}));
}

// No entry asks for a centred seat: Seat measures its lift from the cell's floor, and a higher
// start would put the decks above their cells.
constexpr Kind kKinds[] = {
    {.name = "Platform", .build = BuildPlatform},     {.name = "PlatformOneWay", .build = BuildOneWay},
    {.name = "PlatformTween", .build = BuildTween},   {.name = "PlatformAuto", .build = BuildAuto},
    {.name = "PlatformAround", .build = BuildAround}, {.name = "PlatformFade", .build = BuildFade},
    {.name = "GridPlatform", .build = BuildGrid},     {.name = "Springs", .build = BuildSpring},
    {.name = "Seesaw", .build = BuildSeesaw},         {.name = "Rotate", .build = BuildSpinner},
};

}  // namespace

std::span<const Kind> PlatformKinds() {
    return kKinds;
}

// Not in the table, as it takes no placement and reads no options. Each cap has an object of its
// own, so the chain can place its two ends separately.
void BuildChain(GameObject& object) {
    auto& chain = object.Add<Chain>();
    chain.distance = 0.15f;
    chain.line = object.Add<Line>(PropPicture("platforms/link"), DrawOrder::kTracks);
    chain.obj1 = AddPropSprite(object, "platforms/cap", DrawOrder::kTracks + 1).Object();
    chain.obj2 = AddPropSprite(object, "platforms/cap", DrawOrder::kTracks + 1).Object();
}
