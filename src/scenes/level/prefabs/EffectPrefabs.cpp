/*
 * Builds the hero's visual effects from rigs, sprites and particle systems, in two ways. The aura
 * functions attach a child to an existing hero straight away and hand it back switched off, so the
 * caller decides when it shows. The pools instead receive callables, which build an object's parts
 * only when they are invoked. The boomerang's trail is the exception: it goes directly on the
 * object it is given and is not switched off.
 */
#include "scenes/level/prefabs/EffectPrefabs.h"

#include "core/DrawOrder.h"
#include "engine/render/Sprite.h"
#include "player/effects/EffectJump.h"
#include "player/effects/EffectMagnet.h"
#include "player/effects/EffectPartical.h"
#include "player/effects/FxMoveToTarget.h"

namespace {

constexpr Vec2 kChest{0, 0.62f}, kShins{-0.3f, 0.4f}, kSnout{0.45f, 0.7f};
// One step either side of the hero: the shield and the bubbles cover him, while the magnet's
// field, the shoe's sparks and the motes pass behind.
constexpr int kBehindHero = DrawOrder::kPlayer - 1, kOverHero = DrawOrder::kPlayer + 1;

// Switches the child off before the caller adds anything, so the components join an object that is
// already inactive.
GameObject& AddHidden(GameObject& hero, std::string name, Vec2 place) {
    GameObject& child = hero.AddChild(std::move(name), place);
    child.SetActive(false);
    return child;
}

// Effect must offer the fields sklanm and action, as EffectSkeleton does.
template <class Effect = EffectSkeleton>
Prefab OneShot(std::string_view rig, Animation action) {
    // The capture copies the view and not its characters, so the text behind rig must outlive the
    // template. String literals do.
    return [=](GameObject& object) {
        auto& effect = object.Add<Effect>();
        effect.sklanm = object.Add<Rig>(rig, DrawOrder::kEffects);
        effect.sklanm->SetEnabled(false);
        effect.action = action;
    };
}

void BuildMote(GameObject& object) {
    object.Add<Sprite>(Picture("world/effects/mote"), kBehindHero);
    auto& flight = object.Add<FxMoveToTarget>();
    flight.speed = 11;  // Faster than the hero can run.
    flight.rotation = true;
}

}  // namespace

GameObject& AddShieldAura(GameObject& hero) {
    GameObject& aura = AddHidden(hero, "effectShield", kChest);
    aura.Add<Rig>("effects/shield", kOverHero).Loop("idle");
    return aura;
}

GameObject& AddMagnetAura(GameObject& hero) {
    GameObject& aura = AddHidden(hero, "effectMagnet", kChest);
    // Without speed, and following the object, the rings stay centred on the hero. A rate of 3 and
    // a life of 0.8 keep two or three of them alive at once.
    const ParticleStyle field{.picture = Picture("world/effects/field"),
                              .rate = 3,
                              .life = {0.8f},
                              .speed = {0},
                              .size = {1.5f},
                              .endSize = 0.45f,
                              .followsObject = true};
    auto& group = aura.Add<EffectPartical>();
    group.par = {aura.Add<ParticleSystem>(field, kBehindHero)};
    group.loop = true;
    auto& source = aura.Add<EffectMagnet>();
    source.countTime = true;
    source.time = 0.08f;
    return aura;
}

GameObject& AddShoeTrail(GameObject& hero) {
    GameObject& trail = AddHidden(hero, "effectShoe", kShins);
    const ParticleStyle sparks{.picture = Picture("world/effects/sparkle"),
                               .rate = 26,
                               .life = {0.3f, 0.55f},
                               .speed = {0.2f, 0.7f},
                               .size = {0.5f, 1},
                               .endSize = 0.2f,
                               .area = {0.3f, 0.7f}};
    trail.Add<ParticleSystem>(sparks, kBehindHero).startColor = Color::Hex(0xf0ff9a);
    return trail;
}

GameObject& AddBubbles(GameObject& hero) {
    GameObject& breath = AddHidden(hero, "effectBubble", kSnout);
    // The directions 55 to 125 lie 35 degrees either side of straight up, and the positive gravity
    // lifts the bubbles further.
    const ParticleStyle bubbles{.picture = Picture("world/effects/bubble"),
                                .rate = 2.5f,
                                .life = {1.2f, 2},
                                .speed = {0.4f, 0.9f},
                                .direction = {55, 125},
                                .size = {0.4f, 0.9f},
                                .endSize = 1.5f,
                                .gravity = {0, 0.8f}};
    breath.Add<ParticleSystem>(bubbles, kOverHero);
    return breath;
}

ParticleSystem& AddBumerangTrail(GameObject& bumerang) {
    const ParticleStyle sparks{.picture = Picture("world/effects/sparkle"),
                               .rate = 45,
                               .life = {0.15f, 0.28f},
                               .speed = {0},
                               .size = {0.4f, 0.8f},
                               .endSize = 0.2f,
                               .area = {0.1f, 0.35f}};
    return bumerang.Add<ParticleSystem>(sparks, DrawOrder::kProjectiles - 1);
}

Prefab OneShotEffect(std::string_view rig, Animation action) {
    return OneShot(rig, action);
}

void SetEffectTemplates(ObjectPoolerManager& pools) {
    // Dust needs its own effect class; the other rigs make do with the default one.
    pools.effectJumpPrefab = OneShot<EffectJump>("effects/dust", "land");
    pools.effectBumerangPrefab = OneShot("effects/burst", "hit");
    pools.effectMagnetPrefab = BuildMote;
    pools.effectCoinPrefab = OneShot("effects/burst", "coin");
    pools.effectStarPrefab = OneShot("effects/burst", "star");
    pools.effectSpawnPrefab = OneShot("effects/spawn", "spawn");
    pools.effectCollectBumerangPrefab = OneShot("effects/burst", "collect");
}
