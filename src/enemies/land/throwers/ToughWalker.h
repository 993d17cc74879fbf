// A walker that takes several hits, each of which stuns it and shows its health bar for a while.
#pragma once

#include "core/sound/SoundClips.h"
#include "enemies/land/walkers/Walker.h"
#include "engine/ui/Image.h"

class ToughWalker : public Walker {
public:
    float maxHealth = 1;
    float timeSlideHide = 1;      ///< Seconds that the bar stays after a hit.
    Ref<GameObject> slideHealth;  ///< The bar.
    Ref<Image> slideFill;
    Animation hit = "hit";

    float Health() const { return health; }

protected:
    /// Every tick while awake, alive and not stunned.
    virtual void Fight() = 0;
    /// The stun is over.
    virtual void Recover() = 0;

    void Place() override;
    void Revive() override;
    void Act() final;
    void OnShot() override;
    void OnStomped() override;
    void DeadGun(bool fromRight) override;
    Routine DeadJump() override;
    void Face(bool right) override;

    SoundClip hitSound = nullptr;
    float stompStun = 0.3f;  ///< Seconds.

private:
    /// False when that was its last hit point.
    bool Survives(float stun);
    void SetHealth(float value);

    float health = 0;
    bool beAttacked = false;
    float timeBeAttacked = 0, timeSlideHealth = 0;
};
