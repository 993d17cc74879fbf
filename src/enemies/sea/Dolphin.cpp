/*
 * In a tick Act either turns or swims, and then runs the attack cycle if the hero is inside the
 * sensor. The sensor's callbacks set playerCheck, which also decides what starts a turn: the hero
 * being behind, or the end of the range.
 */
#include "enemies/sea/Dolphin.h"

#include "core/level/GameController.h"
#include "player/hero/PlayerPlatformerController.h"

void Dolphin::Place() {
    SeaShooter::Place();
    sensor->OnCollision = {this, [this] { playerCheck = true; }};
    sensor->ExitCollision = {this, [this] { playerCheck = false; }};
    const float marker = targetTransform->Position().x;
    xLeft = std::min(marker, pos.x);
    xRight = std::max(marker, pos.x);
    // With a start at x = 8 and a marker at 3, the range is 3 to 8 and it first faces left,
    // towards the marker.
    defaultFace = marker >= pos.x;
    Face(defaultFace);
}

void Dolphin::Revive() {
    SeaShooter::Revive();
    Face(defaultFace);
    // While it was off it could not hear the hero leave; if he is still there, he enters anew.
    playerCheck = false;
}

void Dolphin::Act() {
    if (flip) {
        Flip();
    } else {
        const bool moved = SwimOn();
        flip = playerCheck ? HeroBehind() : !moved;
    }
    if (!playerCheck) return;
    CheckAttack();
    playerCheck = !Hero().dead;
}

void Dolphin::ActDead() {
    SeaShooter::ActDead();
    CountDownDebounce();
}

bool Dolphin::SwimOn() {
    const float end = direction ? xRight : xLeft;
    if (pos.x == end) return false;
    MoveTo({MoveTowards(pos.x, end, speed * GameController::deltaTime), pos.y});
    return true;
}

void Dolphin::Flip() {
    if ((timeFlip -= GameController::deltaTime) > 0) return;
    flip = false;
    timeFlip = kTurnTime;
    // The hero may have come round to the front while the turn was pending, and then it keeps its
    // facing.
    if (!playerCheck || HeroBehind()) Face(!direction);
}

void Dolphin::CheckAttack() {
    if (attackCheck) {
        // This counts only while the hero is sensed. A turn holds back a new shot, but not the
        // countdown.
        attackCheck = (timer -= Time::Delta()) > 0;
        if (!attackCheck) timer = cooldown;
    } else if (!flip) {
        attackCheck = true;
        AnimAttack();
    }
}
