// The forest's boss. It dashes at the hero, bowls at him, and dives on him from a hop.
#pragma once

#include "bosses/Boss.h"

class BossRooster : public Boss {
public:
    float speedSkill1 = 0;  ///< Of the dash.
    float speedSkill2 = 0;  ///< The rate at which the hop nears its apex.
    float speedSkill3 = 0;  ///< Of the dive.
    Animation skill1 = "skill1", skill2 = "skill2";
    Animation skill3start = "skill3start", skill3middle = "skill3middle", skill3end = "skill3end";
    std::string_view effectPlace = "effect";
    std::string_view eventAttack = "attack", impact = "impact", footStep = "footStep";
    std::string_view baylen = "takeOff", baydap = "dive";

    BossRooster();

private:
    Routine Skill1() override;
    Routine Skill2() override;
    Routine Skill3() override;
    void Skill(std::string_view event) override;
    void Bowl();
};
