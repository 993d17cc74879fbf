/*
 * Gives an enemy component its common parts and reads the settings that several builders share.
 * WireEnemy runs first, because builders then change the members it fills, such as the rig and the
 * body. SeatWalker, ReadPatrol and ReadSeconds take the rest from the Placement, which throws when
 * the level asks for something that cannot be built.
 */
#include "scenes/level/enemies/EnemyParts.h"

#include "core/DrawOrder.h"
#include "core/GameLayers.h"
#include "scenes/level/Parts.h"

namespace {

// The head overhangs the body, and is deep enough that falling feet cannot pass it in one step. It begins
// above the feet of a hero who stands beside the enemy.
constexpr float kHeadOverhang = 0.1f, kHeadRise = 0.1f, kHeadDepth = 0.5f, kLowestHead = 0.35f;

}  // namespace

void WireEnemy(Enemy& enemy, const EnemyBuild& build) {
    GameObject& object = enemy.Object();
    enemy.mask = Layers::kGround;
    enemy.rigid = object.Add<Body>();
    enemy.sklanm = AddThemedRig(object.AddChild("Art"), build.rig, DrawOrder::kEnemies);
    enemy.body = AddRelay(object, Layers::kEnemy, StandingBox(build.size), DataString::Enemy);
    if (build.sleeps) enemy.detection = AddWakeZone(object);
    if (!build.stompable) return;
    // A body 0.8 high gets a head from 0.4 to 0.9. One 0.6 high would have its head start at 0.2,
    // so the bottom is held at 0.35.
    const float top = build.size.y + kHeadRise, bottom = std::max(kLowestHead, top - kHeadDepth);
    enemy.head = AddRelay(object, Layers::kTouch,
                          StandingBox({build.size.x + 2 * kHeadOverhang, top - bottom}, bottom));
}

void SeatWalker(Walker& walker, Placement& placement) {
    if (!placement.Get("onPlatform", false)) {
        placement.RequireGround();
        return;
    }
    GameObject* platform = placement.Below();
    // A platform without a `Body` or an `icon` child cannot carry a rider, so it fails like an
    // empty cell.
    if (!platform || !platform->Get<Body>() || !platform->Find("icon"))
        placement.Fail("there is no moving platform in the cell under this rider");
    walker.Object().SetParent(platform);
}

void ReadPatrol(Walker& walker, Placement& placement) {
    walker.limited = placement.Get("limited", false);
    if (walker.limited) walker.targetTranform = placement.Marker("targetTranform", {-3, 0});
}

float ReadSeconds(Placement& placement, std::string_view key, float fallback) {
    return placement.Get(key, fallback, 0.f, 60.f);
}
