// What the hero's rig calls its animations, events and throwing bone.
#pragma once

#include "engine/rig/Rig.h"

// The hero's controller inherits these, so its methods use the names bare. They must match the
// rig's own.
struct PlayerAnimations {
    Animation idle = "idle", idleShoe = "idleShoe", idleSwim = "idleSwim", idleSwimShoe = "idleSwimShoe";
    Animation walk = "walk", walkShoe = "walkShoe", walkSwim = "walkSwim", walkSwimShoe = "walkSwimShoe";
    Animation swimIdle = "swimIdle", swimIdleShoe = "swimIdleShoe", swim = "swim", swimShoe = "swimShoe";
    Animation jump = "jump", jumpShoe = "jumpShoe";
    Animation hit = "hit", hitSwim = "hitSwim", stun = "stun", fall = "fall", die = "die";
    Animation attackMix = "attackMix", attackMixSwim = "attackMixSwim";

    std::string_view effectPlace = "throw";
    // PlayerSkill compares the rig's events with these. The boomerang leaves on the attack event,
    // so without a match the throw is shown but nothing flies.
    std::string_view eventAttack = "attack", footStep = "footStep", swimSound = "swimSound";
};
