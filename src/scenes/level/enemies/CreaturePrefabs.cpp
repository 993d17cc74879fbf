/*
 * Builds seven kinds of creature from the placements of a level file. Where a creature needs
 * ground or a ceiling, that is checked first. `AddEnemy` then adds its class and the common parts,
 * after which speeds and times are read from the placement and the creature's own extras are
 * fitted. Those later steps rely on the rig and the detection zone that `AddEnemy` leaves in
 * `sklanm` and `detection`.
 */
#include "scenes/level/enemies/CreaturePrefabs.h"

#include "core/DrawOrder.h"
#include "core/GameLayers.h"
#include "core/Theme.h"
#include "enemies/land/creatures/Bat.h"
#include "enemies/land/creatures/Beetle.h"
#include "enemies/land/creatures/BroomStick.h"
#include "enemies/land/creatures/Gerogero.h"
#include "enemies/land/creatures/PipEater.h"
#include "enemies/land/creatures/Snail.h"
#include "enemies/land/creatures/Spider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "scenes/level/Parts.h"
#include "scenes/level/enemies/EnemyParts.h"

namespace {

// One range for all creatures, from 0.1 to 12. It leaves out zero and negative speeds, so
// direction has to come from a target or from the creature itself.
float ReadSpeed(Placement& placement, std::string_view key, float fallback) {
    return placement.Get(key, fallback, 0.1f, 12.f);
}

void BuildSnail(GameObject& object, Placement& placement) {
    placement.RequireGround();
    auto& snail = AddEnemy<Snail>(object, {"enemies/snail", {0.8f, 0.72f}, false});
    snail.speed = ReadSpeed(placement, "speed", 1);
    snail.speedturn = placement.Get("speedturn", 240.f, 10.f, 1000.f);
    // The zone turns with the snail, so it has to be round.
    Collider& zone = *snail.detection->Object().Get<Collider>();
    // Half the box's diagonal is the radius of the circle through its corners, so nothing the box
    // covered is lost. A box of 6 by 8 would give a radius of 5.
    zone.SetShape(Shape::Circle(zone.GetShape().size.Length() / 2));
}

void BuildSpider(GameObject& object, Placement& placement) {
    placement.RequireCeiling(kGroundReach - 1);
    auto& spider = AddEnemy<Spider>(object, {"enemies/spider", {0.7f, 0.8f}});
    spider.speedUp = ReadSpeed(placement, "speedUp", 2);
    spider.speedDown = ReadSpeed(placement, "speedDown", 3.5f);
    spider.timeAbove = ReadSeconds(placement, "timeAbove", 1);
    spider.timeBelow = ReadSeconds(placement, "timeBelow", 1);
    // Drawn one order below the enemies, so that the spider covers the end of its thread.
    spider.line =
        object.AddChild("Thread").Add<Line>(Picture("enemies/things/thread"), DrawOrder::kEnemies - 1);
}

// The placed object is the pipe, which stays when the plant in it has died.
void BuildPipEater(GameObject& pipe, Placement& placement) {
    placement.RequireGround();
    pipe.tag = DataString::Ground;
    pipe.Add<Sprite>(Picture("enemies/pipes/" + std::string(NameOf(CurrentTheme()))), DrawOrder::kProps + 1);

    auto& plant = AddEnemy<PipEater>(
        pipe.AddChild("Plant", {0, 0.13f}),
        {.rig = "enemies/plant", .size = {0.6f, 0.72f}, .stompable = false, .sleeps = false});
    // `AddEnemy` has given the rig an order already, so this must come after it. The pipe is at
    // `kProps + 1`, which hides the plant behind it while the plant is down.
    plant.sklanm->order = DrawOrder::kProps;
    plant.parent = pipe;
    // The plant holds this box, but it sits on the pipe, so it does not go when the plant does. It
    // starts switched off, and reaches from the pipe's foot to a height of 1.1.
    plant.box = pipe.Add<Collider>(Collider::Type::Solid, Layers::kGround, StandingBox({1, 1.1f}));
    plant.box->SetEnabled(false);
    plant.speed = ReadSpeed(placement, "speed", 1);
    plant.waitTime = ReadSeconds(placement, "waitTime", 1.5f);
    plant.delayTime = ReadSeconds(placement, "delayTime", 2);
}

void BuildGerogero(GameObject& object, Placement& placement) {
    placement.RequireGround();
    auto& frog = AddEnemy<Gerogero>(object, {"enemies/frog", {0.8f, 0.8f}});
    frog.SoLanNhay = placement.Get("SoLanNhay", 2, 0, 100);
    frog.waittime = ReadSeconds(placement, "waittime", 0.8f);
    frog.audioSource = object.Add<AudioSource>();
    const Vec2 hop = placement.Get("targetTransform", Vec2{-2, 0});
    if (hop.x == 0) placement.Fail("a frog's hop must have a length");
    // As a child of the frog, the target moves along with it, so the offset stays the same
    // wherever the frog has got to.
    frog.targetTransform = object.AddChild("targetTransform", hop);
    // Unflipped art goes with a hop to the left, such as the default of -2. Only the rig's object
    // is mirrored: a mirrored frog would also turn a target at 3 into one at -3.
    if (hop.x > 0) frog.sklanm->Object().SetLocalScale({-1, 1});
}

void BuildBeetle(GameObject& object, Placement& placement) {
    placement.RequireGround();
    auto& beetle = AddEnemy<Beetle>(object, {"enemies/beetle", {1, 0.78f}});
    beetle.speed = ReadSpeed(placement, "speed", 2);
    beetle.timeDelay = ReadSeconds(placement, "timeDelay", 0.8f);
    beetle.targetTransform = placement.Marker("targetTransform", {-3, 0});
}

void BuildBat(GameObject& object, Placement& placement) {
    auto& bat = AddEnemy<Bat>(object, {"enemies/bat", {0.7f, 0.72f}});
    bat.speed = ReadSpeed(placement, "speed", 2);
    bat.cooldown = placement.Get("cooldown", 1.2f, 0.2f, 60.f);
    bat.targetTransform = placement.Marker("targetTransform", {-4, 0});
    bat.obj = bat.sklanm->Object();
    // A second zone beside the one in `detection`. It reaches 5 to either side and from the bat's
    // own height to 8 below, so a hero above the bat is outside it.
    bat.collision = AddZone(object, Shape::Box({10, 8}, {0, -4}));
}

void BuildBroomStick(GameObject& object, Placement& placement) {
    auto& broom = AddEnemy<BroomStick>(object, {"enemies/broom", {1, 0.72f}});
    broom.speed = ReadSpeed(placement, "speed", 5);
    broom.col = broom.detection->Object().Get<Collider>();
    // Without a `col` key, the fallback is the size that the zone already has.
    broom.col->SetShape(Shape::Box(placement.Get("col", broom.col->GetShape().size)));
    // The script goes on the rig's object, which is the part that is drawn. Capturing the
    // reference `broom` binds the component and not the local name, so the callback outlives this
    // function, for as long as the component exists.
    broom.sklanm->Object().Add<DisableOnBecameVisible>().callbackInVisible = {
        &broom, [&broom] { broom.SetActive(false); }};

    // At 24 sparkles a second that live 0.6 s at most, about 15 are in the air at once.
    const ParticleStyle dust{.picture = Picture("world/effects/sparkle"),
                             .rate = 24,
                             .life = {0.3f, 0.6f},
                             .speed = {0.1f, 0.6f},
                             .size = {0.5f, 1},
                             .endSize = 0.2f,
                             .area = {0.2f, 0.35f}};
    broom.effect = object.Instantiate("effect", {});
    broom.effect->SetLocalPosition({0.85f, 0.2f});
    broom.effect->Add<ParticleSystem>(dust, DrawOrder::kEnemies - 1).startColor = Color::Hex(0xf0b8ff);
}

// A creature can be had through `CreatureKinds` only if it is listed here.
constexpr Kind kKinds[] = {
    EnemyKind("Snail", BuildSnail),           EnemyKind("Spider", BuildSpider),
    EnemyKind("PipEater", BuildPipEater),     EnemyKind("Gerogero", BuildGerogero),
    EnemyKind("Beetle", BuildBeetle),         EnemyKind("Bat", BuildBat),
    EnemyKind("BroomStick", BuildBroomStick),
};

}  // namespace

std::span<const Kind> CreatureKinds() {
    return kKinds;
}
