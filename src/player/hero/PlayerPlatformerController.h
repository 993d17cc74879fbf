// Bramble. He has no contact handler: whatever he touches decides by his colliders' tags, and calls back.
#pragma once

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "player/hero/PlayerAnimations.h"

/// Defined by concern in PlayerMovement.cpp, PlayerCombat.cpp, PlayerBuffs.cpp, PlayerDeath.cpp and
/// PlayerWalkOut.cpp.
class PlayerPlatformerController : public Component, public PlayerAnimations {
public:
    static constexpr int kFullHealth = 3;
    enum class BuffSort { Shield = 1, Magnet = 2, Speed = 3 };

    static inline Ref<PlayerPlatformerController> instance;

    float moveSpeed = 7;
    float jumpTakeOffSpeed = 7;
    float accelerate = 0;  ///< How fast the controls reach full speed.
    float delayAttackTime = 0.2f;
    float timeShield = 0, timeMagnet = 0, timeSpeed = 0;
    Ref<GameObject> effectShoe, effectShield, effectMagnet, effectBubble;
    Ref<GameObject> transformDead;  ///< What the camera follows; it stays behind at a death or a gate.
    Ref<Renderer> shadow;           ///< The dark veil of a shadow wave.
    Ref<Collider> col, foot, head;
    LayerMask mask, player;

    bool win = false;   ///< Walking out through a gate, or into the next wave.
    bool dead = false;  ///< From the death until the respawn has ended.
    bool attacked = false, btnattack = false;
    bool shield = false, magnet = false, speed = false;
    bool grounded = false;

    int Health() const { return health; }
    int JumpsLeft() const { return 2 - doubleJump; }
    /// Enemies, their bullets and traps do not hurt him then. They ask; `addDamage` does not.
    bool Invincible() const { return shield || speed; }
    /// In the air and not rising: what his feet meet now, he lands on.
    bool ComingDown() const { return !grounded && rigidbody->Velocity().y <= 0; }

    /// -1 is full left, 1 full right.
    void ControlToMove(float get);
    void JumpDown();
    /// A bounce; a stomp's is 1.
    void AddJump(float get);

    void AttackDown();
    void AttackUp() { btnattack = false; }
    void Attack();
    /// One hit, from something at that x.
    void addDamage(float posX);
    void Stun();
    void Cyclone();
    void Boss(GameObject& get) { bossTransform = get; }

    void addHealth();
    void addAlive();
    void addBumerang(int get);
    void addBuff(BuffSort sort);

    /// Instant death, whatever he wears.
    void DeadFull();
    /// The continue.
    void Revival();
    /// True respawns him facing left.
    void SetDefaultFace(bool get) { defaultFace = get; }
    void SetCamera();
    void ShadowShow();
    void ShadowHide();

    /// Walks out through the gate at `x`: to the next wave, which he enters rightwards if `face` is set, or
    /// out of the level.
    void Win(float x, bool waveCheck, bool face);
    /// The next wave is ready to be walked into.
    void ChangeWave();

private:
    enum class WaveStatus { FadingOut, WalkingIn, Waiting };

    void OnAttach() override { instance = this; }
    void Start() override;
    void FixedUpdate() override;
    void OnBecameInvisible() override;

    // Movement.
    void Move(float get);
    void Run(float get);
    void Face(bool left);
    void FaceAlong(float vx);
    /// Stops him and gives the push of an upward force that lasts one physics step.
    void Launch(float forceFactor);
    bool GroundBelow(float dx) const;
    void GroundRaycastCheck();
    void JumpOutAnim();
    void JumpOnAnim();
    void EffectJump() const;
    void CoolDownBool();
    void ToggleFootAndHead();
    bool HeldOnABrink();
    /// Stretches the feet up over the way that the coming step takes them down.
    void ReachFeetBack();
    void InWater();
    void OutWater();
    void PlayerSkill(std::string_view event);
    /// Loops the plain animation, or the one with shoes while he wears them.
    void LoopShod(Animation plain, Animation shod) { sklanm->Loop(speed ? shod : plain); }

    // Combat.
    void Throw();
    void Pup(float posX);
    void LoopAfterHit();
    void CoolDownKnockback();
    void CoolDownAttack();
    void CoolDownStun();
    Routine HurtFlash();

    // Buffs.
    void CoolDownBuffs();
    void LoopWithShoes();
    void LoopWithoutShoes();
    void StartBuffFlash();
    Routine BuffFlash();
    void ResetFill() { sklanm->SetFill(kWhite, 0); }
    void ShowMagnet(bool shown) const;
    void DropBuffs();

    // Death.
    void Dead();
    void SetBool(bool check);
    void PayLife();
    void CheckDeadLanding();
    void StopFalling();
    Routine GroundDead();
    void FallDead();
    void DecideEnd();
    Routine SetTransform();
    void PlaceAtCheckPoint();

    // Gates.
    Routine WalkToGate();
    void MoveEnd();
    void WalkIn();
    void EndWalkIn();
    void StopWalking();
    float TowardsGate() const { return xWin > Position().x ? 1 : -1; }
    float IntoWave() const { return winface ? 1 : -1; }

    Ref<Rig> sklanm;
    Ref<Body> rigidbody;
    float gravity = 0, range = 0, minBoxY = 0;
    Shape footShape;  // As built, before a fall stretches it.

    int health = kFullHealth;
    int doubleJump = 0;  // Jumps used since the last landing.
    bool inwater = false;
    bool walkcheck = false;    // The moving animation is on.
    bool facingcheck = false;  // Facing left.
    float checkBeAttackPositionY = 0;
    float bubbleTimer = 0;

    bool beAttack = false;  // Being knocked back.
    bool stuncheck = false, cyclonecheck = false;
    float cooldownAttack = 0, cooldownBeAttack = 0, timestun = 0;
    float cooldownShield = 0, cooldownMagnet = 0, cooldownSpeed = 0;
    RoutineHandle effectBuff;

    bool gameOver = false;         // The last death found no life left.
    bool deadGroundCheck = false;  // Dead, and waiting to land or to leave the view.
    int ticksHeld = 0;             // Since he last fell, while he waits to land.
    bool defaultFace = false;
    std::optional<Vec2> positionDead;
    Vec2 defaultPositionDead;
    Ref<GameObject> bossTransform;

    WaveStatus wavestatus = WaveStatus::FadingOut;
    bool changeWave = false, winface = false;
    bool fillcheck = false;  // A gate's fade is running.
    bool downspeedWave = false;
    float xWin = 0, fFill = 0, speedWave = 0;
};

/// The hero of the running level.
inline PlayerPlatformerController& Hero() {
    return *PlayerPlatformerController::instance;
}
