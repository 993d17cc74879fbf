// The desert's boss. He calls down lightning, crosses the arena as a sandstorm, and stalks behind a stunning
// glare.
#pragma once

#include "bosses/Boss.h"

/// He is silent: no sound source, no sound, and no ear for the events of his rig.
class BossPharaoh : public Boss {
public:
    float speedRun = 0;     ///< Of the run before the lightning.
    float speedSkill2 = 0;  ///< Of the storm.
    float speedSkill3 = 0;  ///< Of the glaring walk.
    Ref<Collider> weapon;   ///< The spear in his hand.
    Ref<Collider> weaponfly, cyclone, glare;
    Animation run = "run";
    Animation skill1start = "skill1start", skill1attack = "skill1attack", skill1end = "skill1end";
    Animation skill2start = "skill2start", skill2loop = "skill2loop", skill2end = "skill2end";
    Animation skill3start = "skill3start", skill3walk = "skill3walk", skill3stuned = "skill3stuned",
              skill3end = "skill3end";

private:
    void Start() override;
    Routine Skill1() override;
    Routine Skill2() override;
    Routine Skill3() override;

    Routine Volley();
    Routine Skill1Effect(Vec2 target);
    void OnCollision(Collider& other);
    void CycloneCollision(Collider& other);
    void GlareCollision(Collider& other);
};
