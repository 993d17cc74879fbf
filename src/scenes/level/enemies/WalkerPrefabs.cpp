/*
 * Builds the land enemies that walk, from plain patrols to the throwers with a health bar. Each
 * builder wires the enemy through AddEnemy, then reads its settings and checks what it stands on.
 * Kong and Pig share AddThrower, which insists on ground, while the others may also ride a
 * platform. The table at the end ties each builder to the name that level files use.
 */
#include "scenes/level/enemies/WalkerPrefabs.h"

#include "core/DrawOrder.h"
#include "core/GameLayers.h"
#include "core/Theme.h"
#include "enemies/land/throwers/Kong.h"
#include "enemies/land/throwers/Pig.h"
#include "enemies/land/walkers/Blowit.h"
#include "enemies/land/walkers/InsectBorrowed.h"
#include "enemies/land/walkers/MushroomCap.h"
#include "engine/render/Sprite.h"
#include "scenes/level/Parts.h"
#include "scenes/level/enemies/EnemyParts.h"
#include "scenes/level/enemies/MissilePrefabs.h"

namespace {

// Zero is allowed, for a walker that stays in place.
float ReadPace(Placement& placement, std::string_view key, float fallback) {
    constexpr float kFastestWalk = 6;  // One stride a tick.
    return placement.Get(key, fallback, 0.f, kFastestWalk);
}

void ReadWalk(Walker& walker, Placement& placement, float speed) {
    walker.speed = ReadPace(placement, "speed", speed);
    // Seating may hang the walker on a platform. The patrol marker is still placed from the
    // walker's cell and belongs to the map, so it does not ride along.
    SeatWalker(walker, placement);
    ReadPatrol(walker, placement);
}

void BuildMushroomCap(GameObject& object, Placement& placement) {
    ReadWalk(AddEnemy<MushroomCap>(object, {"enemies/mushroom", {0.7f, 0.8f}}), placement, 1.5f);
}

void BuildInsectBorrowed(GameObject& object, Placement& placement) {
    // The `false` is `stompable`: this one gets no head, and its body is all there is to touch.
    ReadWalk(AddEnemy<InsectBorrowed>(object, {"enemies/insect", {1, 0.7f}, false}), placement, 1.2f);
}

void BuildBlowit(GameObject& object, Placement& placement) {
    auto& bomb = AddEnemy<Blowit>(object, {"enemies/bomb", {0.7f, 0.8f}});
    bomb.speedLive = ReadPace(placement, "speedLive", 1.3f);
    bomb.speedDead = ReadPace(placement, "speedDead", 3.5f);
    bomb.player = Layers::kHero;
    bomb.sklanm->order = DrawOrder::kPlayer + 1;  // A chase ends right where the hero stands.
    bomb.danger = object.Instantiate("danger", {});
    bomb.danger->SetLocalPosition({0, 1.7f});
    bomb.danger->Add<Sprite>(Picture("enemies/things/danger"), DrawOrder::kEffects);
    SeatWalker(bomb, placement);
}

template <class T>
T& AddThrower(GameObject& object, Placement& placement, std::string_view rig, Vec2 sensor) {
    // Checked before anything is added, and with no `onPlatform` to get round it: a thrower cannot
    // ride.
    placement.RequireGround();
    T& thrower = AddEnemy<T>(object, {rig, {0.7f, 1.1f}});
    thrower.speed = ReadPace(placement, "speed", 1.3f);
    thrower.cooldown = placement.Get("cooldown", 2.f, 0.7f, 60.f);
    thrower.maxHealth = float(placement.Get("maxHealth", 3, 1, 20));
    thrower.timeSlideHide = ReadSeconds(placement, "timeSlideHide", 2);
    // The zone is centred one cell above the feet, so a height of 5 spans from 1.5 below them to
    // 3.5 above.
    thrower.sensor = AddZone(object, Shape::Box(placement.Get("sensor", sensor), {0, 1}));

    GameObject& bar = object.Instantiate("slideHealth", {});
    bar.SetLocalPosition({0, 1.65f});
    AddWorldImage(bar, "enemies/bar/back", {100, 22});
    // The fill is added after the back so that it lies over it, and is 10 smaller each way, which
    // leaves a rim of 5.
    thrower.slideFill = AddWorldImage(bar, "enemies/bar/fill", {90, 12});
    thrower.slideHealth = bar;
    return thrower;
}

void BuildKong(GameObject& object, Placement& placement) {
    AddThrower<Kong>(object, placement, "enemies/monkey", {14, 5});
}

void BuildPig(GameObject& object, Placement& placement) {
    // The theme is looked up while the pig is built, so it must be current before the level is.
    AddThrower<Pig>(object, placement, "enemies/pig", {14, 8}).sort = PigSort(CurrentTheme());
}

constexpr Kind kKinds[] = {
    EnemyKind("MushroomCap", BuildMushroomCap),
    EnemyKind("InsectBorrowed", BuildInsectBorrowed),
    EnemyKind("Blowit", BuildBlowit),
    EnemyKind("Kong", BuildKong),
    EnemyKind("Pig", BuildPig),
};

}  // namespace

std::span<const Kind> WalkerKinds() {
    return kKinds;
}
