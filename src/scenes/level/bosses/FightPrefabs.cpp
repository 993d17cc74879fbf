/*
 * Supplies what surrounds a boss in a fight. `SetBossTemplates` gives the pool manager build
 * functions, not finished objects; each of them fills an empty object with its pictures, triggers
 * and script. `BuildBossBanner` works at once instead, and returns a canvas that somebody else has
 * to switch on.
 */
#include "scenes/level/bosses/FightPrefabs.h"

#include "bosses/BossBanner.h"
#include "bosses/BossRoster.h"
#include "bosses/props/Rock.h"
#include "bosses/props/Thunder.h"
#include "bosses/props/Warning.h"
#include "bosses/props/WeaponBoar.h"
#include "core/DrawOrder.h"
#include "core/GameLayers.h"
#include "enemies/land/missiles/BulletKong.h"
#include "engine/render/Sprite.h"
#include "engine/rig/BoneFollower.h"
#include "scenes/kit/Kit.h"
#include "scenes/level/Parts.h"
#include "scenes/level/prefabs/EffectPrefabs.h"

namespace {

void BuildWarning(GameObject& object) {
    object.Add<Warning>().ren = object.Add<Rig>("bosses/warning", DrawOrder::kPickups);
}

void BuildBurr(GameObject& object) {
    object.Add<Body>();
    AddTrigger(object, Layers::kProjectile, Shape::Circle(0.25f));
    // `Object()` leads back to the burr itself, so the scale is set on the whole object, not on a
    // separate picture.
    object.Add<Sprite>(Picture("rooster/rooster/ball"), DrawOrder::kProjectiles).Object().SetLocalScale(1.1f);
    auto& burr = object.Add<BulletKong>();
    burr.speed = 6.5f;
    burr.bossRooster = true;
}

void BuildRock(GameObject& object) {
    // Unlike the dust below, the shards do not play on enabling: they wait until they are started
    // through `rock.par`.
    const ParticleStyle shards{.picture = Picture("bear/bear/shard"),
                               .burst = 8,
                               .duration = 0.1f,
                               .life = {0.6f, 0.9f},
                               .speed = {3, 7},
                               .direction = {40, 140},
                               .size = {0.6f, 1.3f},
                               .spin = {-400, 400},
                               .gravity = {0, -18},
                               .playOnEnable = false};
    const ParticleStyle dust{.picture = Picture("world/effects/puff"),
                             .burst = 5,
                             .duration = 0.1f,
                             .life = {0.3f, 0.5f},
                             .direction = {0, 180},
                             .size = {1, 1.6f},
                             .area = {0.8f, 0.4f}};
    auto& rock = object.Add<Rock>();
    rock.myren = object.Add<Sprite>(Picture("bear/bear/rock"), DrawOrder::kProps);
    rock.par = object.Add<ParticleSystem>(shards, DrawOrder::kEffects);
    // The dust has an object of its own, which keeps it apart from the shards' particle system on
    // the rock.
    rock.effect = object.Instantiate("effect", {});
    rock.effect->Add<ParticleSystem>(dust, DrawOrder::kEffects);
    rock.col = AddRelay(object, Layers::kProjectile, Shape::Box({1, 1}));
    // Smaller than the box above by 0.05 on each side, so the outer one meets a flat surface
    // first.
    rock.box = AddRelay(object, Layers::kTouch, Shape::Box({0.9f, 0.9f}));
    rock.mask = Layers::kGround;
}

void BuildWeaponBoar(GameObject& object) {
    // Shares its index with `WeaponBoar::icon`, which must have room for every entry here.
    constexpr std::array kLooks{"boar/boar/teapot", "boar/boar/clock", "boar/boar/iron",
                                "boar/boar/armchair"};
    AddTrigger(object, Layers::kTouch, Shape::Circle(0.28f));
    auto& weapon = object.Add<WeaponBoar>();
    weapon.body = object.Add<Body>();
    weapon.turn = true;
    for (size_t i = 0; i < kLooks.size(); ++i) {
        weapon.icon[i] = object.Instantiate("icon", {});
        weapon.icon[i]->Add<Sprite>(Picture(kLooks[i]), DrawOrder::kProjectiles);
    }
}

void BuildThunder(GameObject& object) {
    // The column rises 12 from the object's position, so the object belongs at the foot of the
    // bolt.
    AddTrigger(object, Layers::kTouch, StandingBox({0.5f, 12}));
    object.Add<Thunder>().sklanm = object.Add<Rig>("bosses/thunder", DrawOrder::kProjectiles);
}

// The holder becomes a sibling of the rig and is moved by its follower. The rig's object must have
// a parent, since the pointer is dereferenced unchecked.
GameObject& AddOnBone(Rig& rig, std::string_view bone) {
    GameObject& holder = Ui::AddGroup(*rig.Object().Parent(), std::string(bone));
    holder.Add<BoneFollower>(rig, bone);
    return holder;
}

}  // namespace

void SetBossTemplates(ObjectPoolerManager& pools) {
    pools.warningPrefab = BuildWarning;
    // Called here, unlike its neighbours, because it returns the build function for these two
    // names.
    pools.impactPrefab = OneShotEffect("bosses/impact", "play");
    pools.weaponRoosterPrefab = BuildBurr;
    pools.rockPrefab = BuildRock;
    pools.weaponBoarPrefab = BuildWeaponBoar;
    pools.thunderPharaohPrefab = BuildThunder;
}

GameObject& BuildBossBanner(GameObject& root, Theme theme) {
    GameObject& canvas = Ui::AddCanvas(root, "BossBanner", CanvasOrder::kScreen + 1);
    // Switched off before the parts go in, so the banner is not active while half built.
    canvas.SetActive(false);
    auto& banner = canvas.Add<BossBanner>();
    banner.fill = Ui::AddVeil(canvas, Color::Hex(0x1c1020).WithAlpha(0.45f));
    // The veil covers the canvas, and without the next line it would take touches meant for what
    // lies beneath.
    banner.fill->takesTouches = false;
    banner.speedHide = 0.25f;
    Rig& rig = canvas.AddChild("Ribbon", {0, 140}).Add<Rig>("bosses/banner");
    banner.skeletonDisplay = rig;

    const BossLook boss = BossOf(theme);
    // Portrait and title hang on bones, so they move along with the ribbon's animation.
    Kit::AddPicture(AddOnBone(rig, "portrait"), boss.portrait, {}, 1.3f);
    Kit::AddLabel(AddOnBone(rig, "title"), std::string(boss.title), 112, {{}, {760, 150}});
    return canvas;
}
