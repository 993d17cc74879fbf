/*
 * Builds the projectiles, webs and blasts that land enemies take from the object pools.
 * SetLandEnemyTemplates hands the pools builder functions, not finished objects, so each builder
 * has to set up a bare object completely. Pig missiles carry one icon per theme, and PigSort gives
 * the number that picks among them; both go by the order of kPigIcons.
 */
#include "scenes/level/enemies/MissilePrefabs.h"

#include "core/DrawOrder.h"
#include "core/GameLayers.h"
#include "enemies/land/missiles/BulletBat.h"
#include "enemies/land/missiles/BulletKong.h"
#include "enemies/land/missiles/BulletPig.h"
#include "engine/render/Sprite.h"
#include "scenes/level/Parts.h"
#include "scenes/level/prefabs/EffectPrefabs.h"

namespace {

constexpr float kRadius = 0.2f;

struct PigIcon {
    Theme theme;
    std::string_view picture;
};
// The order is a contract: BuildPigMissile adds icons in it and PigSort counts along it, so a new
// theme needs one row and no other change.
constexpr PigIcon kPigIcons[] = {
    {Theme::Forest, "enemies/things/apple"}, {Theme::Snow, "enemies/things/iceBall"},
    {Theme::House, "enemies/things/teapot"}, {Theme::Desert, "enemies/things/cactus"},
    {Theme::Cave, "enemies/things/geode"},
};

void BuildCoconut(GameObject& object) {
    object.Add<Body>();
    AddTrigger(object, Layers::kProjectile, Shape::Circle(kRadius));
    object.Add<Sprite>(Picture("enemies/things/coconut"), DrawOrder::kProjectiles);
    object.Add<BulletKong>().speed = 6;
}

void BuildPigMissile(GameObject& object) {
    Body& body = object.Add<Body>();
    AddTrigger(object, Layers::kProjectile, Shape::Circle(kRadius));
    auto& missile = object.Add<BulletPig>();
    missile.speed = 6;
    missile.gravity = 2;
    missile.body = body;
    for (const PigIcon& icon : kPigIcons) {
        missile.icon.emplace_back(object.Instantiate("icon", {}));
        missile.icon.back()->Add<Sprite>(Picture(icon.picture), DrawOrder::kProjectiles);
    }
}

// It stands on its position, so that it comes out from behind the bat and lands on the ground, not in it.
void BuildBurr(GameObject& object) {
    // With a radius of 0.2 the circle's lowest point is 0.06 above the position, just clear of the
    // ground.
    constexpr Vec2 kCentre{0, 0.26f};
    AddTrigger(object, Layers::kProjectile, Shape::Circle(kRadius, kCentre));
    object.AddChild("icon", kCentre).Add<Sprite>(Picture("enemies/things/burr"), DrawOrder::kEnemies - 1);
    auto& burr = object.Add<BulletBat>();
    burr.speed = 5;
    burr.mask = Layers::kGround;
}

void BuildWeb(GameObject& object) {
    // Two below the enemies puts the web behind the burr as well, which is one below.
    object.Add<Sprite>(Picture("enemies/things/web"), DrawOrder::kEnemies - 2);
}

}  // namespace

void SetLandEnemyTemplates(ObjectPoolerManager& pools) {
    pools.bulletKongPrefab = BuildCoconut;
    pools.bulletPigPrefab = BuildPigMissile;
    pools.bulletBatPrefab = BuildBurr;
    pools.spiderWebPrefab = BuildWeb;
    pools.effectBlowitPrefab = OneShotEffect("enemies/blast", "play");
}

// Numbers start at 1: Forest gives 1 and Cave 5. The theme must have a row in the table, since the
// end of the search would count as 6, which has no icon.
int PigSort(Theme theme) {
    return int(std::ranges::find(kPigIcons, theme, &PigIcon::theme) - kPigIcons) + 1;
}
