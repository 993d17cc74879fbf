// The house's boss. He charges and strikes, runs from wall to wall into a flying kick, and throws the
// furniture.
#pragma once

#include "bosses/Boss.h"

class BossBoar : public Boss {
public:
    float speedRun = 0;   ///< Of every run.
    float speedRun2 = 0;  ///< Of the kick.
    float radius = 0;     ///< Of the strike's circle.
    LayerMask player;
    Animation run = "run", skill1 = "skill1";
    Animation skill2casting = "skill2casting", skill2flip = "skill2flip", skill2attack = "skill2attack";
    Animation skill3casting = "skill3casting", skill3flip = "skill3flip", skill3attack = "skill3attack";
    Animation skill3break = "skill3break", skill3end = "skill3end";
    std::string_view effectPlace1 = "strike", effectPlace3 = "hand";
    std::string_view eventAttack1 = "attack1", eventAttack3 = "attack3", eventJump = "jump",
                     footStep = "footStep";

    BossBoar();

private:
    void Start() override;
    Routine Skill1() override;
    Routine Skill2() override;
    Routine Skill3() override;
    void Skill(std::string_view event) override;

    /// Runs after the hero, without turning, until he is that near.
    Routine Chase(float reach);
    /// Runs to the bound that he faces, and skids to a halt there.
    Routine Pass();
    void ThrowWeapon();

    bool sliding = false;
};
