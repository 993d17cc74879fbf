// The snow's boss. He pounces and bites, drops on the hero from the sky, and rolls a snowball at him.
#pragma once

#include "bosses/Boss.h"
#include "bosses/props/SnowBall.h"
#include "engine/physics/Body.h"

class BossWolf : public Boss {
public:
    float maxjump = 0;       ///< The height of a slam.
    float jumpspeed = 0;     ///< The rate at which he nears that height.
    float landingspeed = 0;  ///< Of the slam's fall.
    float pushspeed = 0;     ///< Before the snowball has grown.
    float gravity = 0;       ///< The gravity scale of a leap, which sets its height.
    Ref<Body> body;
    Ref<SnowBall> snowBall;  ///< A child, which stands ahead of him at its first size.
    Ref<Collider> hitbox, snowBox;
    Animation prepare = "prepare", jump = "jump", attack = "attack";
    Animation snow1 = "snow1", snow2 = "snow2", snow3 = "snow3";
    std::string_view eventJump = "jump", eventPush = "push", footStep = "footStep", eventAttack = "attack";

    BossWolf();

private:
    void Start() override;
    Routine Skill1() override;
    Routine Skill2() override;
    Routine Skill3() override;
    void Skill(std::string_view event) override;
    void OnDeath() override;

    Routine Leap(float x);
    void StopBody();
    Routine Bite();
    Routine Slam();
    Routine Push();
    void GrowSnowBall(float value);
    Routine SnowBallFalse();

    float distance = 0, scale = 1;  // The snowball's, before it grows.
};
