/*
 * Builds what marks the way through a level: flags, gates, water and hint signs. GateKinds hands
 * out a table that pairs each name with a builder, and a builder gets the object to fill together
 * with its Placement, from which it reads options and the surrounding grid. Both gates go through
 * AddPassage first, which sets them on the ground and gives them their trigger and sparks. Options
 * that cannot be used are reported through Placement::Fail.
 */
#include "scenes/level/prefabs/GatePrefabs.h"

#include "core/DrawOrder.h"
#include "core/GameLayers.h"
#include "core/Theme.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Ui.h"
#include "player/gates/CheckPoint.h"
#include "player/gates/FinishGate.h"
#include "player/gates/Gate.h"
#include "player/gates/Water.h"
#include "popups/story/Tutorial.h"
#include "scenes/level/Parts.h"
#include "scenes/level/file/Placement.h"

namespace {

/// Higher than an air jump, so that nobody misses a flag by leaping over it.
constexpr int kFlagReach = 6;
constexpr float kGateWidth = 1.6f;
/// Under an open sky a gate reaches this far above its wave, which is more than any spring throws.
constexpr int kGateSkyReach = 20;

// Lowers the object by the free cells beneath it, so a thing placed two cells above the floor
// moves down by 2. The placement's own cell stays as it was.
void StandOnGround(GameObject& object, const Placement& placement) {
    object.SetPosition(object.Position() - Vec2{0, float(placement.RequireGround())});
}

// Counts free cells upwards, the thing's own included, so the result runs from 1 to most. With
// most at 6 and a solid cell three rows up, it is 3.
int Headroom(const Placement& placement, int most) {
    const Cell cell = placement.thing.cell;
    int cells = 1;
    while (cells < most && !placement.Wave().grid.Solid(cell.x, cell.y + cells)) ++cells;
    return cells;
}

void BuildCheckPoint(GameObject& object, Placement& placement) {
    placement.RequireGround();
    // The trigger ends at the ceiling, so a flag is not touched from a passage above it.
    AddTrigger(object, Layers::kTouch, StandingBox({0.8f, float(Headroom(placement, kFlagReach))}));
    auto& flag = object.Add<CheckPoint>();
    flag.sklanm = object.Add<Rig>("checkpoint", DrawOrder::kProps);
    flag.idle = "idle";
    flag.checking = "checking";
    flag.end = "end";
    flag.mask = Layers::kGround;
    // RightToLeft also mirrors the whole object. LeftToRight is the default and leaves the flag's
    // own setting alone.
    const auto face = placement.Get<std::string>("faceForPlayer", "LeftToRight");
    if (face == "RightToLeft") {
        flag.faceForPlayer = CheckPoint::Face::RightToLeft;
        object.SetLocalScale({-1, 1});
    } else if (face != "LeftToRight") {
        placement.Fail("faceForPlayer is LeftToRight or RightToLeft");
    }
}

/// The trigger of either gate, which goes up to the ceiling so that nobody leaps or swims over it, and the
/// sparks that drift up in its doorway.
void AddPassage(GameObject& object, const Placement& placement) {
    StandOnGround(object, placement);
    const WaveFile& wave = placement.Wave();
    // Serves both as the limit of the search for a ceiling and as the height when there is none. A
    // wave 12 cells high gives 32.
    const int sky = wave.grid.Height() + kGateSkyReach;
    // The object already stands on the ground, but the clearance is measured from its original
    // cell. So the cells below and the cell itself are added: 2 below, 1 and 4 free above make a
    // trigger 7 high.
    const int height =
        placement.RequireGround() + 1 + wave.Clearance(placement.thing.cell, {0, 1}, sky).value_or(sky);
    AddTrigger(object, Layers::kZone, StandingBox({kGateWidth, float(height)}));
    const ParticleStyle sparks{.picture = Picture("world/effects/sparkle"),
                               .rate = 4,
                               .life = {0.9f, 1.4f},
                               .speed = {0.3f, 0.6f},
                               .direction = {90},
                               .size = {0.4f, 0.9f},
                               .endSize = 0.4f,
                               .area = {1, 0.9f}};
    object.AddChild("Sparks", {0, 0.6f}).Add<ParticleSystem>(sparks, DrawOrder::kProps + 1);
}

void BuildGate(GameObject& object, Placement& placement) {
    // Checked before anything is added, because the gate takes its destination from nextStart
    // below.
    if (!placement.site.nextStart) placement.Fail("there is no next wave for this gate to lead to");
    AddPassage(object, placement);
    // Its arrow points away from where the hero came in.
    if (placement.thing.cell.x < placement.Wave().start.x) object.SetLocalScale({-1, 1});
    const std::string_view skin = NameOf(CurrentTheme());
    object.Add<Sprite>(Picture("world/gates/waveDoorway").InSkin(skin), DrawOrder::kTracks);
    object.Add<Sprite>(Picture("world/gates/waveArch").InSkin(skin), DrawOrder::kProps);
    auto& gate = object.Add<Gate>();
    // Leads to the wave after this one: a gate in wave 2 gets 3.
    gate.wave = int(placement.site.wave) + 1;
    gate.checkPoint = placement.site.nextStart;
}

void BuildFinishGate(GameObject& object, Placement& placement) {
    AddPassage(object, placement);
    const Picture doorway("world/gates/finishDoorway"), arch("world/gates/finishArch");
    auto& gate = object.Add<FinishGate>();
    gate.p1 = object.Add<Sprite>(doorway, DrawOrder::kTracks);
    gate.p2 = object.Add<Sprite>(arch, DrawOrder::kProps);
    // Both lists are filled in the order of kThemeNames, so one index gives a doorway and an arch
    // of the same theme.
    for (const std::string_view skin : kThemeNames) {
        gate.list1.push_back(doorway.InSkin(skin));
        gate.list2.push_back(arch.InSkin(skin));
    }
}

void BuildWater(GameObject& object, Placement& placement) {
    // The water is not lowered to the ground: its box stands where the placement put it, one cell
    // in size unless the file says otherwise.
    AddTrigger(object, Layers::kZone, StandingBox(placement.Get("size", Vec2{1, 1})));
    object.Add<Water>();
}

GameObject& AddBalloon(GameObject& sign, Picture picture, std::string words) {
    constexpr int kOrder = DrawOrder::kPickups - 10;
    constexpr float kIconWidth = 116;
    GameObject& balloon = sign.AddChild("Balloon", {0, 1.5f});
    balloon.Add<Sprite>("world/signs/balloon", kOrder);

    GameObject& icon = balloon.AddChild("Icon", {-1.9f, 1.12f});
    icon.Add<Sprite>(picture, kOrder + 1);
    // Fits the icon to kIconWidth but enlarges it by no more than 1.2. A picture 232 wide is
    // halved, while one 58 wide would need 2 and gets 1.2. The picture is dereferenced here, so it
    // has to exist.
    icon.SetLocalScale(std::min(1.2f, kIconWidth / picture->bounds.Size().x));

    Text& text = Ui::AddText(balloon.AddChild("Words", {0.66f, 1.14f}), std::move(words),
                             {.size = 42, .outlined = false, .wraps = true}, {.size = {370, 136}});
    // The style draws no outline, so the letters themselves take the outline's colour.
    text.color = text.outline;
    text.order = kOrder + 1;
    return balloon;
}

void BuildHintSign(GameObject& object, Placement& placement) {
    StandOnGround(object, placement);
    const std::string icon = "hud/hud/" + placement.Get<std::string>("icon", "right");
    // Must come before AddBalloon, which reads the picture's width.
    if (!Picture::Exists(icon)) placement.Fail("there is no picture \"" + icon + "\"");
    // Far wider than the sign, so that the hero sets it off before he reaches it.
    AddTrigger(object, Layers::kZone, StandingBox({7, 6}));
    object.Add<Sprite>("world/signs/hint", DrawOrder::kProps);
    auto& sign = object.Add<Tutorial>();
    sign.logo = AddBalloon(object, Picture(icon), placement.Get<std::string>("text", ""));
    sign.timeDelay = placement.Get("timeDelay", 0.f, 0.f, 10.f);
}

constexpr Kind kKinds[] = {
    {"CheckPoint", BuildCheckPoint}, {"Gate", BuildGate},         {"FinishGate", BuildFinishGate},
    {"Water", BuildWater},           {"Tutorial", BuildHintSign},
};

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const Kind> GateKinds() {
    return kKinds;
}
