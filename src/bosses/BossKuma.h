// The cave's boss, a bear. He swings his hammer, throws it, and brings rocks down with it before he charges.
#pragma once

#include "bosses/Boss.h"
#include "bosses/props/Hammer.h"

class BossKuma : public Boss {
public:
    float speedSkill1 = 0;  ///< Of every run but the charge.
    float speedSkill2 = 0;  ///< Of the thrown hammer.
    float speedSkill3 = 0;  ///< Of the charge.
    float radius = 0;       ///< Of the circle in which a swing stuns.
    LayerMask player;
    Ref<Collider> colHammerhand, colHammerfly;
    Ref<Hammer> hammer;  ///< Off while he holds it.
    Animation run1 = "run1", skill1 = "skill1";
    Animation skill2throw = "skill2throw", skill2run = "skill2run", skill2start = "skill2start",
              skill2end = "skill2end";
    Animation skill3smash = "skill3smash", skill3run = "skill3run";
    std::string_view effectPlaceHammer = "hammer", effectPlaceHand = "hand";
    std::string_view eventAttack1 = "attack1", eventAttack2 = "attack2", eventSmash = "smash";
    std::string_view eventRun = "run", eventBreak = "break";

    BossKuma();

private:
    void Start() override;
    Routine Skill1() override;
    Routine Skill2() override;
    Routine Skill3() override;
    void Skill(std::string_view event) override;
    void OnDeath() override { hammer->SetActive(false); }

    /// Plays the animation with the hammer in his hand hurting.
    Routine Swing(Animation animation);
    Routine FlyHammer(Vec2 place, float speed);
    void GetRock();
};
