/*
 * Builds the five bosses and the lair from the placements of a level file. `BossKinds` hands out a
 * table of build functions. For a boss, `AddBoss` adds the boss's own class, `WireBoss` checks the
 * place and attaches what all bosses share, and the build function then sets the speeds and adds
 * that boss's weapons and props. The order matters, because `AddWeapon` with a bone reads the rig
 * that `WireBoss` has stored in `boss.sklanm`.
 */
#include "scenes/level/bosses/BossPrefabs.h"

#include "bosses/BossBoar.h"
#include "bosses/BossKuma.h"
#include "bosses/BossPharaoh.h"
#include "bosses/BossRooster.h"
#include "bosses/BossRoster.h"
#include "bosses/BossWolf.h"
#include "core/DrawOrder.h"
#include "core/GameLayers.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/rig/BoneFollower.h"
#include "scenes/level/Parts.h"
#include "scenes/level/file/Placement.h"

namespace {

// Every head is low enough for a single jump, and overhangs the body so that a near miss is a stomp.
constexpr Vec2 kBody{1.15f, 1.7f}, kHead{1.5f, 0.5f}, kHeadCentre{-0.1f, 1.78f};
// The alert is a child of the bar, so its offset counts from there: 2.8 + 0.65 puts it 3.45 above
// the boss's position.
constexpr Vec2 kBarPlace{0, 2.8f}, kAlertOverBar{0, 0.65f};

// The values by which bosses differ inside `WireBoss`. `totalhealth` and `cooldown` are defaults
// that a placement may override, while `speedWalk` is fixed here.
struct BossBuild {
    Theme theme;
    int totalhealth;
    float cooldown, speedWalk;
    bool voiced = true;  ///< The pharaoh is silent, and has no sound source.
};

void AddHealthBar(Boss& boss) {
    GameObject& bar = boss.Object().AddChild("canvas", kBarPlace);
    AddWorldImage(bar, "arena/marks/barBack", {201, 31});
    boss.fill = AddWorldImage(bar, "arena/marks/barFill", {180, 12});
    boss.alert = bar.AddChild("Alert", kAlertOverBar).Add<Rig>("bosses/alert", DrawOrder::kEffects);
    boss.canvas = bar;
}

// A boss is switched on in full view, so he steps out of a cloud.
void AddArrival(GameObject& object) {
    const ParticleStyle cloud{.picture = Picture("world/effects/puff"),
                              .burst = 22,
                              .duration = 0.1f,
                              .life = {0.4f, 0.75f},
                              .speed = {0.6f, 2.6f},
                              .size = {1.6f, 2.6f},
                              .endSize = 0.5f,
                              .area = {1.8f, 2},
                              .drag = 2};
    object.AddChild("Arrival", {0, 1.1f}).Add<ParticleSystem>(cloud, DrawOrder::kEffects);
}

// Needs the boss's component to be on its object already. The place is checked before any part is
// attached: the wave's mode, the ground, then the walls.
void WireBoss(Boss& boss, Placement& placement, const BossBuild& build) {
    if (placement.Wave().mode != GameController::Mode::BOSS)
        placement.Fail("a boss needs a wave whose mode is BOSS");
    placement.RequireGround(1);
    // Probes to the left, then to the right, so an arena that is open on one side is refused.
    for (const int side : {-1, 1}) placement.Require({side, 0}, Boss::kArenaProbe, "wall on each side of");

    GameObject& object = boss.Object();
    // Read as a whole number, bounded by 1 and 200, and only then turned into the float that the
    // boss keeps.
    boss.totalhealth = float(placement.Get("totalhealth", build.totalhealth, 1, 200));
    boss.cooldown = placement.Get("cooldown", build.cooldown, 0.f, 600.f);
    boss.speedWalk = build.speedWalk;
    boss.mask = Layers::kGround;
    boss.sklanm = object.AddChild("Art").Add<Rig>(BossOf(build.theme).rig, DrawOrder::kEnemies);
    // The body spans heights 0 to 1.7 and the head 1.53 to 2.03, so they overlap by 0.17 and leave
    // no gap between them. Across, the head runs from -0.85 to 0.65, against 0.575 to either side
    // for the body. Only the body bears the enemy tag.
    boss.col = AddRelay(object, Layers::kEnemy, StandingBox(kBody), DataString::Enemy);
    boss.head = AddRelay(object, Layers::kTouch, Shape::Box(kHead, kHeadCentre));
    if (build.voiced) boss.audioSource = object.Add<AudioSource>();
    AddHealthBar(boss);
    AddArrival(object);
}

// Returns the concrete type, so that the caller can set fields that `WireBoss`, which sees only a
// `Boss`, knows nothing of.
template <class T>
T& AddBoss(GameObject& object, Placement& placement, const BossBuild& build) {
    T& boss = object.Add<T>();
    WireBoss(boss, placement, build);
    return boss;
}

/// Off until a skill needs it. With a bone, its shape lies around that bone's joint.
Collider& AddWeapon(Boss& boss, Shape shape, std::string_view bone = {}) {
    Collider& weapon = AddRelay(boss.Object(), Layers::kTouch, std::move(shape));
    weapon.SetEnabled(false);
    if (!bone.empty()) weapon.Object().Add<BoneFollower>(*boss.sklanm, bone);
    return weapon;
}

// The rig's name doubles as the object's name, and its draw order is one above that of the boss's
// own rig.
template <class T>
T& AddProp(GameObject& boss, std::string_view rig) {
    GameObject& object = boss.Instantiate(std::string(rig), {});
    T& prop = object.Add<T>();
    prop.sklanm = object.Add<Rig>(rig, DrawOrder::kEnemies + 1);
    return prop;
}

// Hit points are set so that a fight lasts 30 s even for a hero who never stops bouncing; a boss who is
// often out of reach needs fewer of them, and one whose skills are long rests longer.
void BuildRooster(GameObject& object, Placement& placement) {
    // The braces follow the order of `BossBuild`: theme, hit points, cooldown, walking speed. The
    // theme also picks the rig, through `BossOf`.
    auto& rooster = AddBoss<BossRooster>(object, placement, {Theme::Forest, 38, 1.7f, 2});
    rooster.speedSkill1 = 6.5f;
    rooster.speedSkill2 = 5;
    rooster.speedSkill3 = 9;
}

void BuildWolf(GameObject& object, Placement& placement) {
    auto& wolf = AddBoss<BossWolf>(object, placement, {Theme::Snow, 36, 2.2f, 2.2f});
    wolf.maxjump = 12;  // Out of sight on every screen, where he moves over the hero.
    wolf.jumpspeed = 4.5f;
    wolf.landingspeed = 13;
    wolf.pushspeed = 5;
    wolf.gravity = 3;
    wolf.body = object.Add<Body>();
    wolf.hitbox = AddWeapon(wolf, Shape::Circle(0.36f), "bite");
    wolf.snowBall = AddProp<SnowBall>(object, "bosses/snowball");
    GameObject& ball = wolf.snowBall->Object();
    ball.SetLocalPosition({-1.3f, 0});
    ball.SetLocalScale(0.85f);
    // Before the ball's scale, this circle spans heights 0.05 to 0.95: it sits on the ball's
    // position instead of lying around it.
    wolf.snowBox = AddRelay(ball, Layers::kTouch, Shape::Circle(0.45f, {0, 0.5f}));
}

void BuildKuma(GameObject& object, Placement& placement) {
    auto& bear = AddBoss<BossKuma>(object, placement, {Theme::Cave, 42, 1, 2.6f});
    bear.speedSkill1 = 6;
    bear.speedSkill2 = 10;
    bear.speedSkill3 = 9.5f;
    bear.radius = 1;
    bear.player = Layers::kHeroBody;
    // The bone's name is the bear's own `effectPlaceHammer`, so changing that name moves this box
    // as well.
    bear.colHammerhand = AddWeapon(bear, Shape::Box({0.56f, 0.86f}), bear.effectPlaceHammer);
    bear.hammer = AddProp<Hammer>(object, "bosses/hammer");
    // The hammer prop has its own trigger, apart from the box on the bear's bone. It comes from
    // `AddRelay`, so unlike that box it is not switched off here.
    bear.colHammerfly = AddRelay(bear.hammer->Object(), Layers::kTouch, Shape::Circle(0.5f));
}

void BuildBoar(GameObject& object, Placement& placement) {
    auto& boar = AddBoss<BossBoar>(object, placement, {Theme::House, 37, 2.6f, 2});
    boar.speedRun = 6.5f;
    boar.speedRun2 = 9;
    boar.radius = 0.75f;
    boar.player = Layers::kHeroBody;
}

void BuildPharaoh(GameObject& object, Placement& placement) {
    auto& pharaoh = AddBoss<BossPharaoh>(object, placement, {Theme::Desert, 42, 1, 2.4f, false});
    pharaoh.speedRun = 8;
    pharaoh.speedSkill2 = 9;
    pharaoh.speedSkill3 = 4.6f;
    const Shape blade = Shape::Box({0.6f, 0.26f});
    pharaoh.weapon = AddWeapon(pharaoh, blade, "tip");
    // Reverses what `AddWeapon` did: of the pharaoh's four weapons, this one is live from the
    // start.
    pharaoh.weapon->SetEnabled(true);
    pharaoh.weaponfly = AddWeapon(pharaoh, blade, "tip");
    // A funnel standing on the boss's position, 0.6 wide at the foot and 1.4 wide at a height of
    // 2.25. It has no bone, so it does not follow the animation.
    pharaoh.cyclone =
        AddWeapon(pharaoh, Shape::Polygon({{-0.3f, 0}, {0.3f, 0}, {0.7f, 2.25f}, {-0.7f, 2.25f}}));
    // Lies wholly on the side of negative x. Its lower edge slants from the floor at 1.9 out up to
    // a height of 1.6 at 0.6 out, which leaves a gap close to the boss's feet.
    pharaoh.glare =
        AddWeapon(pharaoh, Shape::Polygon({{-0.6f, 1.6f}, {-2.85f, 0.9f}, {-2.85f, 0}, {-1.9f, 0}}));
}

// The picture follows the current theme, whereas a boss's rig follows the theme written in his
// build function.
void BuildLair(GameObject& object, Placement& placement) {
    placement.RequireGround(1);
    object.Add<Sprite>(Picture(BossOf(CurrentTheme()).lair), DrawOrder::kTracks);
}

// `AddThings` names the new object after `name` and then calls `build` on it. The lair leaves
// `container` at the default of `Kind`.
constexpr Kind kKinds[] = {
    {.name = "BossRooster", .build = BuildRooster, .container = Kind::Container::Enemies},
    {.name = "BossWolf", .build = BuildWolf, .container = Kind::Container::Enemies},
    {.name = "BossKuma", .build = BuildKuma, .container = Kind::Container::Enemies},
    {.name = "BossBoar", .build = BuildBoar, .container = Kind::Container::Enemies},
    {.name = "BossPharaoh", .build = BuildPharaoh, .container = Kind::Container::Enemies},
    {.name = "Lair", .build = BuildLair},
};

}  // namespace

// The table has static lifetime, so the span stays valid for the whole run.
std::span<const Kind> BossKinds() {
    return kKinds;
}
