/*
 * Builds the enemies of the water and the bullets that three of them shoot. Each kind in the table
 * names a builder, which calls AddSwimmer for the common parts and then reads its own speeds,
 * waits, zones and markers from the Placement. Unlike walkers, these enemies sit at the centre of
 * their cell, need no ground and have no head to stomp. The bullets share one builder and differ
 * in their picture alone.
 */
#include "scenes/level/enemies/SeaPrefabs.h"

#include "core/DrawOrder.h"
#include "core/GameLayers.h"
#include "enemies/sea/CuttleFish.h"
#include "enemies/sea/Dolphin.h"
#include "enemies/sea/JellyFish.h"
#include "enemies/sea/OctopusBullet.h"
#include "enemies/sea/PorcupineFish.h"
#include "enemies/sea/StarFish.h"
#include "enemies/sea/Surfer.h"
#include "enemies/sea/SwordFish.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "scenes/level/Parts.h"
#include "scenes/level/enemies/EnemyParts.h"

namespace {

// Passes no size, so WireEnemy first makes a body shape of no extent; the real shape replaces it
// here. That is why SetShape must come after AddEnemy, which creates the body.
template <class T>
T& AddSwimmer(GameObject& object, std::string_view rig, Shape body, bool sleeps = true) {
    T& swimmer = AddEnemy<T>(object, {.rig = rig, .stompable = false, .sleeps = sleeps});
    swimmer.body->SetShape(std::move(body));
    return swimmer;
}

// A rate cannot be zero, unlike a wait from ReadSeconds: a swimmer with no speed would never reach
// its target.
float Rate(Placement& placement, std::string_view key, float fallback) {
    return placement.Get(key, fallback, 0.1f, 20.f);
}

// The value is a radius in cells, so the usual 6 covers 12 cells from side to side.
Shape Reach(Placement& placement, std::string_view key, float fallback) {
    return Shape::Circle(placement.Get(key, fallback, 1.f, 9.f));
}

void BuildOctopus(GameObject& object, Placement& placement) {
    auto& octopus = AddSwimmer<Octopus>(object, "sea/octopus", Shape::Circle(0.45f));
    // The pause between shots has a floor of one second, so ReadSeconds, which allows zero, does
    // not fit here.
    octopus.cooldown = placement.Get("cooldown", 2.5f, 1.f, 60.f);
    octopus.box = AddRelay(object, Layers::kTouch, Reach(placement, "box", 6));
}

void BuildSurfer(GameObject& object, Placement& placement) {
    auto& surfer = AddSwimmer<Surfer>(object, "sea/surfer", Shape::Box({1, 0.8f}, {0, -0.05f}));
    surfer.cooldown = placement.Get("cooldownSkill", 2.5f, 1.f, 60.f);
    surfer.box = AddRelay(object, Layers::kTouch, Reach(placement, "box", 6));
    surfer.speed = Rate(placement, "speed", 1.5f);
    surfer.cooldownUp = ReadSeconds(placement, "cooldownUp", 0.5f);
    surfer.cooldownDown = ReadSeconds(placement, "cooldownDown", 0.5f);
    // The marker hangs on the map and not on the surfer, so it stays where it is while the surfer
    // moves. By default it is three cells above the surfer's own place.
    surfer.targetTransform = placement.Marker("targetTransform", {0, 3});
}

void BuildDolphin(GameObject& object, Placement& placement) {
    auto& dolphin = AddSwimmer<Dolphin>(object, "sea/dolphin", Shape::Box({1.4f, 0.6f}));
    dolphin.speed = Rate(placement, "speed", 1.8f);
    dolphin.cooldown = placement.Get("cooldown", 2.5f, 1.f, 60.f);
    dolphin.sensor = AddZone(object, Reach(placement, "sensor", 6));
    dolphin.targetTransform = placement.Marker("targetTransform", {-4, 0});
}

void BuildCuttleFish(GameObject& object, Placement& placement) {
    auto& cuttlefish =
        AddSwimmer<CuttleFish>(object, "sea/cuttlefish", Shape::Box({1.1f, 0.55f}, {-0.1f, 0}));
    cuttlefish.speed = Rate(placement, "speed", 2.5f);
    cuttlefish.cooldown = ReadSeconds(placement, "cooldown", 0.4f);
    // Both offsets count from the cuttlefish's own place, not from each other: at (10.5, 5.5) the
    // defaults give (6.5, 5.5) and (8.5, 8.5).
    cuttlefish.target1 = placement.Marker("target1", {-4, 0});
    cuttlefish.target2 = placement.Marker("target2", {-2, 3});
    cuttlefish.audioSource = object.Add<AudioSource>();
}

void BuildJellyFish(GameObject& object, Placement& placement) {
    auto& jellyfish = AddSwimmer<JellyFish>(object, "sea/jellyfish", Shape::Box({0.7f, 0.9f}));
    jellyfish.speedUp = Rate(placement, "speedUp", 2.5f);
    jellyfish.speedDown = Rate(placement, "speedDown", 1.5f);
    jellyfish.targetTransform = placement.Marker("targetTransform", {2, 3});
    jellyfish.audioSource = object.Add<AudioSource>();
}

void BuildStarFish(GameObject& object, Placement& placement) {
    auto& starfish = AddSwimmer<StarFish>(object, "sea/starfish", Shape::Circle(0.4f));
    // So that the boomerang flies on through it.
    starfish.body->Object().tag = {};
    starfish.speed = Rate(placement, "speed", 1.6f);
    starfish.cooldown = ReadSeconds(placement, "cooldown", 1.5f);
    starfish.box = AddRelay(object, Layers::kTouch, Reach(placement, "box", 4));
}

void BuildPorcupineFish(GameObject& object, Placement& placement) {
    auto& porcupine = AddSwimmer<PorcupineFish>(object, "sea/porcupine", Shape::Circle(0.42f));
    porcupine.cooldown = ReadSeconds(placement, "cooldown", 1.5f);
    porcupine.audioSource = object.Add<AudioSource>();
}

void BuildSwordFish(GameObject& object, Placement& placement) {
    // The last argument turns the wake zone off, so `detection` is not set here; the swordfish has
    // only `box` to notice the hero with.
    auto& swordfish =
        AddSwimmer<SwordFish>(object, "sea/swordfish", Shape::Box({1.6f, 0.4f}, {-0.25f, 0}), false);
    swordfish.speed = Rate(placement, "speed", 6);
    // This one is a width and a height, not a radius: 26 by 3 reaches 13 cells to each side but
    // only 1.5 up and down.
    swordfish.box = AddRelay(object, Layers::kTouch, Shape::Box(placement.Get("box", Vec2{26, 3})));
    // The component goes on the rig's object, so the rig must exist already; AddSwimmer has seen
    // to that.
    swordfish.image = swordfish.sklanm->Object().Add<DisableOnBecameVisible>();
    // Its breath gives it away while it hides, and is its wake when it dashes.
    const ParticleStyle breath{.picture = "world/effects/bubble",
                               .rate = 10,
                               .life = {0.6f, 1.1f},
                               .speed = {0.3f, 0.9f},
                               .direction = {50, 130},
                               .size = {0.4f, 1},
                               .area = {1.2f, 0.4f}};
    // The bubbles are a child of the enemy and not of its rig, so hiding the rig's object does not
    // take them along.
    object.AddChild("Breath").Add<ParticleSystem>(breath, DrawOrder::kEnemies - 1);
}

// The picture is captured by value because the returned builder runs after this call has ended,
// when a reference to the parameter would dangle.
Prefab BulletPrefab(Picture picture) {
    return [picture](GameObject& object) {
        auto& bullet = object.Add<OctopusBullet>();
        bullet.speed = 4.5f;
        bullet.rigidbody = object.Add<Body>();
        AddTrigger(object, Layers::kProjectile, Shape::Circle(0.17f));
        object.Add<Sprite>(picture, DrawOrder::kProjectiles);
        bullet.image = object.Add<DisableOnBecameVisible>();
    };
}

// The fields are given by position, so they must keep the order of `Kind`. Centre puts the object
// half a cell above the cell's floor: row 3 gives 3.5.
constexpr Kind Swimmer(std::string_view name, void (*build)(GameObject&, Placement&)) {
    return {name, build, Kind::Seat::Centre, Kind::Container::Enemies};
}

constexpr Kind kKinds[] = {
    Swimmer("Octopus", BuildOctopus),
    Swimmer("Surfer", BuildSurfer),
    Swimmer("Dolphin", BuildDolphin),
    Swimmer("CuttleFish", BuildCuttleFish),
    Swimmer("JellyFish", BuildJellyFish),
    Swimmer("StarFish", BuildStarFish),
    Swimmer("PorcupineFish", BuildPorcupineFish),
    Swimmer("SwordFish", BuildSwordFish),
};

}  // namespace

std::span<const Kind> SeaKinds() {
    return kKinds;
}

// The three bullets have the same speed and radius; a change in BulletPrefab reaches them all.
void SetSeaEnemyTemplates(ObjectPoolerManager& pools) {
    pools.bulletOctopusPrefab = BulletPrefab("sea/bullets/ink");
    pools.bulletSurferPrefab = BulletPrefab("sea/bullets/spray");
    pools.bulletDolphinPrefab = BulletPrefab("sea/bullets/jet");
}
