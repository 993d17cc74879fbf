// What every boss does: rest, wander, use one of three skills, take hits, and win the level by dying.
#pragma once

#include "core/sound/SoundClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/rig/Rig.h"
#include "engine/ui/Image.h"
#include "player/Relays.h"

/// The art faces left. A skill is a routine; the boss rests when it returns, and its death ends it anywhere.
class Boss : public Component {
public:
    static constexpr int kSkills = 3;
    static constexpr int kArenaProbe = 100;  ///< How far it looks for the walls.
    enum class Status { Busy, Idle, Wander, Rising, Falling };

    float totalhealth = 1;
    float cooldown = 0;  ///< Seconds of rest before each wander.
    float speedWalk = 0;
    Ref<Rig> sklanm;
    Animation idle = "idle", walk = "walk", hit = "hit";
    Ref<Collider> col, head;  ///< Each carries a `CollisionScript`.
    Ref<GameObject> canvas;   ///< The health bar.
    Ref<Image> fill;
    Ref<Rig> alert;  ///< Shown just before each skill, some of which have no wind-up of their own.
    LayerMask mask;
    Ref<AudioSource> audioSource;

    Status GetStatus() const { return status; }
    float Health() const { return health; }
    bool Dying() const { return status == Status::Rising || status == Status::Falling; }

    /// Starts skill 1, 2 or 3.
    void Attack(int skill);
    /// Takes one hit point off, despite its name.
    void addHealth();

protected:
    static constexpr float kAlertLead = 0.5f;

    /// `co_await Heard(name)` goes on when the rig raises that event, after `Skill` has had it.
    struct EventWait : std::suspend_always {
        void await_suspend(Routine::Frame frame) const { boss.onAwaited = Wait::UntilCalled(frame); }

        Boss& boss;
    };

    virtual Routine Skill1() = 0;
    virtual Routine Skill2() = 0;
    virtual Routine Skill3() = 0;
    /// Hears the rig's events, until the boss dies.
    virtual void Skill(std::string_view /*event*/) {}
    /// Puts away its props. The colliders on its own children are off by then.
    virtual void OnDeath() {}

    /// An override calls this one first.
    void Start() override;
    void Update() override;

    /// Finds the walls, and keeps `margin` away from them in `minX` and `maxX`.
    void MeasureArena(float margin);
    /// True faces right.
    void Face(bool right);
    void CheckDirection();
    float FacedBound() const { return facing ? maxX : minX; }
    float Heading() const { return facing ? 1 : -1; }
    /// The distance to the wall on the right (1) or the left (-1); 0 when there is none.
    float Room(float side) const;
    static float HeroX();
    void MoveTo(Vec2 place);
    /// One tick's move; true on arrival.
    bool StepTowards(Vec2 place, float speed);
    /// Goes there in a straight line, from the next tick on.
    Routine FlyTo(Vec2 place, float speed);
    Routine RunTo(float x, float speed) { return FlyTo({x, pos.y}, speed); }
    /// Turns its back on the hero and runs to the bound on that side.
    Routine Retreat(Animation gait, float speed);
    void Alert() const { alert->PlayOnce("show"); }
    EventWait Heard(std::string_view event);
    /// Hurts the hero, unless he has just been hurt by it or has just stomped it. True if it did.
    bool HurtDebounced();
    /// Makes a weapon's collider hurt the hero at every touch.
    void Arm(Collider& weapon);
    static void Listen(Collider& relay, Callback<Collider&> handler);
    void Play(SoundClip clip) const;

    SoundClip hitSound = nullptr, dieSound = nullptr;
    Vec2 pos, origin;
    float minX = 0, maxX = 0;
    bool facing = false;

private:
    void Idle();
    void Walk();
    void Wander();
    void RandomAttack();
    void OnRigEvent(std::string_view event);
    Routine Perform(int skill);
    void BodyCollision(Collider& other);
    void OnHeadCollision(Collider& other);
    void WeaponCollision(Collider& other);
    Routine BeAttackFill();
    void Die();
    void Rise();
    void Fall();

    Status status = Status::Busy;
    float health = 0, timer = 0;
    float timecheck = 0;  // While it runs, neither its body nor its head answers the hero's touch.
    float _fill = 1;
    bool alerted = false;
    Vec2 target;
    std::string_view awaited;
    Callback<> onAwaited;
    RoutineHandle skillRoutine;
};
