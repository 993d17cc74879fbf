/*
 * Builds the hero and his boomerang, and wires their parts into PlayerPlatformerController and
 * BulletPlayer. AddHero reads speeds, times and weight from config/Hero, then adds the contact
 * shapes and effects. BuildBumerang fills an object that it is handed, which is the form that the
 * pools need for a template.
 */
#include "scenes/level/HeroBuilder.h"

#include "core/DrawOrder.h"
#include "core/GameLayers.h"
#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "player/hero/BulletPlayer.h"
#include "scenes/level/Parts.h"
#include "scenes/level/look/ShadowVeil.h"
#include "scenes/level/prefabs/EffectPrefabs.h"

namespace {

// The solid collider and the sensor share this box, so a trigger that looks for the sensor, such
// as a hint sign, reacts to the same outline that stands on the ground.
constexpr Vec2 kBox{0.6f, 1.1f};

// The feet are wider and lower than the body, so that whatever he comes down on meets them first.
void AddContactShapes(PlayerPlatformerController& hero) {
    GameObject& object = hero.Object();
    // At 0.66 the feet are wider than the solid box of 0.6, and so reach 0.03 past it on either
    // side.
    hero.foot = AddTaggedTrigger(object, DataString::FootPlayer, Layers::kHeroLimbs,
                                 StandingBox({0.66f, 0.35f}, -0.05f));
    hero.foot->contactPriority = 1;
    hero.col =
        AddTaggedTrigger(object, DataString::PLAYER, Layers::kHeroBody, StandingBox({0.5f, 0.85f}, 0.15f));
    hero.head =
        AddTaggedTrigger(object, DataString::HeadPlayer, Layers::kHeroLimbs, StandingBox({0.5f, 0.3f}, 0.9f));
    AddTaggedTrigger(object, DataString::Sensor, Layers::kSensor, StandingBox(kBox));
}

}  // namespace

PlayerPlatformerController& AddHero(GameObject& root) {
    const DataNode tuning = Assets::Data("config/Hero");
    GameObject& object = root.Instantiate("Player", {});
    object.Add<Collider>(Collider::Type::Solid, Layers::kHero, StandingBox(kBox));
    object.Add<Body>(tuning["gravityScale"].As<float>(), tuning["mass"].As<float>());
    object.Add<Rig>("bramble", DrawOrder::kPlayer).fadesAsOne = true;

    auto& hero = object.Add<PlayerPlatformerController>();
    // These are read straight into the component's fields, whereas gravity and mass above are
    // needed as constructor arguments.
    tuning["moveSpeed"].Read(hero.moveSpeed);
    tuning["accelerate"].Read(hero.accelerate);
    tuning["timeShield"].Read(hero.timeShield);
    tuning["timeMagnet"].Read(hero.timeMagnet);
    tuning["timeSpeed"].Read(hero.timeSpeed);
    hero.mask = Layers::kGround;
    hero.player = Layers::kHero;
    AddContactShapes(hero);
    // The camera follows this point, 1 above the hero's origin, instead of the hero himself.
    hero.transformDead = object.AddChild("CameraTarget", {0, 1});
    hero.shadow = BuildShadowVeil(object).Get<Renderer>();
    hero.effectShield = AddShieldAura(object);
    hero.effectMagnet = AddMagnetAura(object);
    hero.effectShoe = AddShoeTrail(object);
    hero.effectBubble = AddBubbles(object);
    return hero;
}

void BuildBumerang(GameObject& object) {
    object.tag = DataString::BulletPlayer;
    Body& body = object.Add<Body>();
    Collider& trigger = AddTrigger(object, Layers::kBoomerang, Shape::Circle(0.25f));

    auto& bumerang = object.Add<BulletPlayer>();
    bumerang.speed = 14;
    bumerang.par = {AddBumerangTrail(object)};
    bumerang.rigid = body;
    bumerang.col = trigger;
    // The picture has a child of its own, so it can be turned or hidden without touching the
    // trigger and the trail on the parent.
    bumerang.icon = object.AddChild("icon");
    bumerang.icon->Add<Sprite>("hero/bramble/bumerang", DrawOrder::kProjectiles);
}
