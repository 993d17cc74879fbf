// How the hero runs, jumps, swims and finds the ground.
#include "core/level/GameController.h"
#include "core/pools/ObjectPoolerManager.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Random.h"
#include "engine/physics/Physics.h"
#include "player/hero/PlayerPlatformerController.h"

namespace {

constexpr float minDistanceX = 0.001f;  // The outer ground rays stand this far inside the box.
constexpr float minDistanceY = 0.1f;    // The rays' length.
constexpr float kJumpForce = 50, kStrokeForce = kJumpForce / 4, kWaterBounceForce = 5;
constexpr float kWaterPace = 0.5f, kShoePace = 1.5f, kWaterGravity = 1.f / 12;
constexpr float kTurningSpeed = 0.01f;
/// A body at rest still creeps by less than this as the solver settles it, which is no rise.
constexpr float kLeastRise = 0.005f;

}  // namespace

void PlayerPlatformerController::Start() {
    sklanm = Object().Get<Rig>();
    rigidbody = Object().Get<Body>();
    gravity = rigidbody->GravityScale();
    sklanm->OnEvent({this, &PlayerPlatformerController::PlayerSkill});
    range = Object().Get<Collider>()->GetShape().size.x;
    footShape = foot->GetShape();
    minBoxY = Physics::Linecast(Position(), Position() + Vec2{0, 1}, player).distance;
    checkBeAttackPositionY = Position().y;
    sklanm->Loop(idle);
    defaultPositionDead = transformDead->LocalPosition();
    if (GameController::inWater) InWater();
}

void PlayerPlatformerController::FixedUpdate() {
    ReachFeetBack();
    GroundRaycastCheck();
    if (win) {
        MoveEnd();
    } else if (!dead) {
        CoolDownBool();
    } else if (deadGroundCheck && !sklanm->Visible() && rigidbody->Velocity().y < 0) {
        // The hop out of a deep pit never came into view, so he will not be seen to leave it.
        FallDead();
    } else if (deadGroundCheck && HeldOnABrink()) {
        StartRoutine(GroundDead());
    }
}

// The very edge of his box can rest on a ledge that no ground ray reaches. In flight his fall changes by half
// a unit a second at every tick, so two ticks without a fall are a landing.
bool PlayerPlatformerController::HeldOnABrink() {
    constexpr float kStill = 0.05f;
    ticksHeld = std::abs(rigidbody->Velocity().y) < kStill ? ticksHeld + 1 : 0;
    return ticksHeld >= 2;
}

void PlayerPlatformerController::CoolDownBool() {
    CoolDownKnockback();
    CoolDownAttack();
    CoolDownBuffs();
    CoolDownStun();
    if (inwater) {
        bubbleTimer -= GameController::deltaTime;
    } else {
        ToggleFootAndHead();
    }
}

// Contacts are found where the shapes end a step. Falling faster than a head is deep in a step, the feet
// would pass a head unseen and the body would meet the enemy's: a clean landing would hurt.
void PlayerPlatformerController::ReachFeetBack() {
    const float fall = std::max(0.f, -rigidbody->Velocity().y * Time::kStep);
    if (fall == 0 && foot->GetShape().size == footShape.size) return;
    Shape reach = footShape;
    reach.size.y += fall;
    reach.offset.y += fall / 2;
    foot->SetShape(std::move(reach));
}

void PlayerPlatformerController::ControlToMove(float get) {
    if (win || dead || beAttack) return;
    Move(get);
    if (GameController::countdown && get != 0 && !GameController::firstTouch)
        GameController::instance->StartCountdown();
}

void PlayerPlatformerController::Move(float get) {
    if (!win && !dead && !beAttack) return Run(get);
    rigidbody->SetVelocity(
        get == 0 ? Vec2{} : Vec2{moveSpeed * get * (inwater ? kWaterPace : 1), rigidbody->Velocity().y});
    if (!win) return;
    FaceAlong(get);
    if (std::exchange(walkcheck, get != 0) != (get != 0)) sklanm->Loop(walkcheck ? walk : idle);
}

void PlayerPlatformerController::Run(float get) {
    Vec2 velocity = rigidbody->Velocity();
    if (!stuncheck && !cyclonecheck) {
        velocity.x = moveSpeed * get * (inwater ? kWaterPace : 1) * (speed ? kShoePace : 1);
        rigidbody->SetVelocity(velocity);
    }
    FaceAlong(velocity.x);

    const bool moving = velocity.x != 0;
    if (std::exchange(walkcheck, moving) == moving) return;
    if (inwater && moving) {
        LoopShod(swim, swimShoe);
    } else if (inwater && !grounded) {
        LoopShod(swimIdle, swimIdleShoe);
    } else if (!inwater && !moving && stuncheck) {
        sklanm->Loop(stun);
    } else if (grounded) {
        moving ? LoopShod(walk, walkShoe) : LoopShod(idle, idleShoe);
    }
}

void PlayerPlatformerController::Face(bool left) {
    facingcheck = left;
    Object().SetLocalScale({left ? -1.f : 1.f, 1});
}

void PlayerPlatformerController::FaceAlong(float vx) {
    if (std::abs(vx) > kTurningSpeed && facingcheck != (vx < 0)) Face(vx < 0);
}

void PlayerPlatformerController::JumpDown() {
    if (win || dead || beAttack || stuncheck || cyclonecheck) return;
    if (inwater) return Launch(kStrokeForce);
    if (doubleJump == 2) return;
    if (doubleJump == 0 || !grounded) ++doubleJump;
    Launch(kJumpForce);
    PlaySound(&SoundManager::PlayerJump);
}

void PlayerPlatformerController::AddJump(float get) {
    doubleJump = 2;
    Launch((inwater ? kWaterBounceForce : kJumpForce) * get);
    PlaySound(&SoundManager::PlayerJump);
}

// Given as a speed, so that landing on two heads in one step bounces no higher than on one.
void PlayerPlatformerController::Launch(float forceFactor) {
    rigidbody->SetVelocity({0, jumpTakeOffSpeed * forceFactor * Time::kStep / rigidbody->Mass()});
}

bool PlayerPlatformerController::GroundBelow(float dx) const {
    const Vec2 from = Position() + Vec2{dx, minBoxY};
    return bool(Physics::Linecast(from, from - Vec2{0, minDistanceY}, mask));
}

void PlayerPlatformerController::GroundRaycastCheck() {
    const float edge = range / 2 - minDistanceX;
    const bool found = GroundBelow(-edge) || GroundBelow(0) || GroundBelow(edge) ||
                       (!grounded && (GroundBelow(-range / 4) || GroundBelow(range / 4)));
    if (std::exchange(grounded, found) == found) return;
    if (!grounded) return JumpOutAnim();
    doubleJump = 0;
    JumpOnAnim();
}

void PlayerPlatformerController::JumpOutAnim() {
    if (win || dead || beAttack) return;
    if (!inwater) {
        LoopShod(jump, jumpShoe);
    } else {
        walkcheck ? LoopShod(swim, swimShoe) : LoopShod(swimIdle, swimIdleShoe);
    }
}

void PlayerPlatformerController::JumpOnAnim() {
    if (win) return;
    if (dead && deadGroundCheck) StartRoutine(GroundDead());
    if (dead || beAttack) return;
    EffectJump();
    if (cyclonecheck) {
        addDamage(Position().x);
        foot->SetEnabled(!dead);
        // He is showing the hit now.
        if (dead || beAttack) return;
    }
    if (!inwater && stuncheck) {
        sklanm->Loop(stun);
    } else if (!walkcheck) {
        LoopShod(idle, idleShoe);
    } else if (!inwater) {
        LoopShod(walk, walkShoe);
    }
}

void PlayerPlatformerController::EffectJump() const {
    ObjectPoolerManager::Instance->effectJumpPooler->Spawn(Position());
    PlaySound(&SoundManager::PlayerOnGround);
}

// Feet stomp only on the way down, and the head knocks on bricks only on the way up.
void PlayerPlatformerController::ToggleFootAndHead() {
    const float rise = Position().y - std::exchange(checkBeAttackPositionY, Position().y);
    if (std::abs(rise) < kLeastRise || GameController::instance->Ended()) return;
    // Being settled onto the ground where he was placed is no jump.
    if (rise > 0 && grounded && !Object().Parent()) return;
    if (!cyclonecheck) foot->SetEnabled(rise < 0);
    head->SetEnabled(rise > 0);
}

void PlayerPlatformerController::InWater() {
    inwater = true;
    rigidbody->SetGravityScale(gravity * kWaterGravity);
    sklanm->Loop(idle);
    foot->SetEnabled(false);
    head->SetEnabled(false);
    effectBubble->SetActive(true);
}

void PlayerPlatformerController::OutWater() {
    if (win) sklanm->Loop(walk);
    rigidbody->SetGravityScale(gravity);
    inwater = false;
    head->SetEnabled(!dead);
    foot->SetEnabled(!dead);
    effectBubble->SetActive(false);
}

void PlayerPlatformerController::PlayerSkill(std::string_view event) {
    if (event == eventAttack) {
        Throw();
    } else if (event == footStep) {
        PlaySound(&SoundManager::PlayerMove);
    } else if (event == swimSound && inwater && bubbleTimer <= 0) {
        PlaySound(&SoundManager::PlayerSwim);
        bubbleTimer = Random::Decor().Range(1.f, 3.f);
    }
}
