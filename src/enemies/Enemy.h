// What every ordinary enemy does: sleep until the hero is near, hurt him, die, and come back at a respawn.
#pragma once

#include <optional>

#include "core/progress/Achievement.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/rig/Rig.h"
#include "player/Relays.h"

/// The art faces left. A kind overrides the steps in which it differs.
class Enemy : public Component {
public:
    Ref<Rig> sklanm;  ///< Its drawing is off while the enemy is dormant.
    Ref<Body> rigid;
    Ref<Collider> body, head;      ///< Each carries a `CollisionScript`. Without a head it cannot be stomped.
    Ref<Detection> detection;      ///< Without one it is awake as soon as its kind says so.
    Ref<GameObject> arrow;         ///< Optional: a child that is kept on the enemy however it is turned.
    Ref<AudioSource> audioSource;  ///< Optional: for sounds that are heard only while it is in view.
    LayerMask mask;                ///< Ground and walls.
    Animation idle = "idle", die = "die";

    bool Dead() const { return dead; }

protected:
    static constexpr float kDebounce = 0.2f;

    /// The achievement that its deaths raise.
    struct Kills {
        Species species;
        bool inTutorial = true;
    };

    /// The first time that it is switched on: finds its place, and keeps that in `defaultPos`.
    virtual void Place() { pos = defaultPos = Position(); }
    /// Every later time, dead or alive. An override calls this one first.
    virtual void Revive();
    virtual void OnDetection();
    virtual void ExitDetection();
    /// Every tick while awake and alive.
    virtual void Act() = 0;
    /// Every tick while awake and dead; a flung corpse fades.
    virtual void ActDead();
    /// The animation that it starts each life with.
    virtual Animation Gait() const { return idle; }

    virtual void BodyCollision(Collider& other);
    virtual void HeadCollision(Collider& other);
    /// The hero's body, boomerang and feet, once the debounce has let them through.
    virtual void OnTouched();
    virtual void OnShot() { DeadGun(HeroOnRight()); }
    virtual void OnStomped() { StartRoutine(DeadJump()); }
    /// Another enemy's body.
    virtual void OnBumped(const Collider& /*other*/) {}

    /// Death by the boomerang or a buff: it is flung away from the side that the blow came from.
    virtual void DeadGun(bool fromRight);
    void Throw(bool fromRight);
    virtual Routine DeadJump();

    /// Marks it dead and harmless.
    virtual void Kill();
    void CountKill() const;
    /// Asks the level to revive it at the next respawn, once for each life. True if this was the time.
    bool Register();
    void SetAwake(bool awake);
    void SetShapes(bool on) const;
    void CountDownDebounce();
    /// One tick of fading out, at the end of which it is switched off.
    void Fade();
    /// Takes the body's gravity and velocity away.
    void Halt() const;
    /// Looks for ground from that far above the point to that far below it.
    Hit CastDown(Vec2 point, float above, float below) const;
    /// The point itself where there is none within reach.
    Vec2 GroundUnder(Vec2 point) const;
    /// Makes the ground under it, or that far into the ground, its place and its `defaultPos`.
    void SnapToGround(float sink = 0);
    /// Moves it to `pos`, which is local to the platform that it rides, if any.
    void MoveTo(Vec2 place);
    /// Mirrors it; `direction` is true facing right.
    virtual void Face(bool right);
    /// Turns round if the other is in its way.
    void TurnIfAhead(const Collider& other);
    float Heading() const { return direction ? 1 : -1; }
    bool HeroOnRight() const;

    void Start() override;
    void OnEnable() override;
    void Update() override;

    std::optional<Kills> kills;
    bool debounced = true;  ///< After a contact it ignores others for a moment.
    Vec2 pos, defaultPos;
    bool onPlatform = false, direction = false;
    bool dead = false, bounce = false;
    bool enter = false;  ///< Awake.
    int check = 0;       ///< While not 0, contacts are ignored.
    float fill = 1;      ///< The corpse's opacity.

private:
    /// Whether a contact counts; one that does starts the debounce.
    bool Accept();
    void BindRelays();

    float timecheck = kDebounce;  // What is left of the debounce.
    bool placed = false, add = false;
};
