/*
 * Cycles through rising, biting, sinking and hiding, with status deciding what each tick does. Act
 * moves it and counts the hidden time, while BiteRoutine times the bite. A death takes over the
 * same status and leads through a quick rise and the death animation to the fade.
 */
#include "enemies/land/creatures/PipEater.h"

#include "core/kit/YielderScript.h"
#include "core/level/GameController.h"
#include "core/sound/SoundManager.h"

namespace {

constexpr float kPipeSink = 0.1f, kRise = 0.86f;
constexpr float kDyingRiseSpeed = 5;

}  // namespace

PipEater::PipEater() {
    kills = {Species::KillPlant};
    debounced = false;
}

void PipEater::Place() {
    // The parent is moved before Enemy::Place records pos, so that minY and maxY are measured from
    // the settled height.
    parent->SetPosition(GroundUnder(parent->Position()) - Vec2{0, kPipeSink});
    box->SetEnabled(true);
    Enemy::Place();
    minY = pos.y;
    maxY = minY + kRise;
    SetAwake(true);
    Emerge();
}

void PipEater::Revive() {
    Enemy::Revive();
    SetAwake(true);
    Emerge();
}

void PipEater::Emerge() {
    status = Status::Rising;
    // Set here but counted only while hidden, so delayTime is the length of the stay in the pipe.
    cooldown = delayTime;
    Show(true);
}

void PipEater::Show(bool shown) const {
    sklanm->SetEnabled(shown);
    SetShapes(shown);
}

bool PipEater::SlideTo(float y, float pace) {
    MoveTo({pos.x, MoveTowards(pos.y, y, pace * GameController::deltaTime)});
    return pos.y == y;
}

void PipEater::Act() {
    if (status == Status::Rising && SlideTo(maxY, speed)) {
        StartRoutine(BiteRoutine());
    } else if (status == Status::Sinking && SlideTo(minY, speed)) {
        status = Status::Hidden;
        // Only the drawing and the shapes go off; it stays awake, because Act has to count the
        // cooldown.
        Show(false);
    } else if (status == Status::Hidden && (cooldown -= GameController::deltaTime) <= 0) {
        Emerge();
    }
}

Routine PipEater::BiteRoutine() {
    status = Status::Biting;
    sklanm->Loop(attack);
    co_await YielderScript::GetTime(waitTime);
    sklanm->Loop(idle);
    status = Status::Sinking;
}

void PipEater::DeadGun(bool fromRight) {
    PlaySound(&SoundManager::EnemyDie);
    flip = !fromRight;
    Kill();
    // It wakes itself instead of waiting for a detection, so its death is what asks for the
    // respawn.
    Register();
    if (std::exchange(status, Status::RisingToDie) == Status::Biting) {
        // While biting it is already at the top, so it can die at once. BiteRoutine has to be
        // stopped, or it would later set the status to Sinking.
        StopAllRoutines();
        StartRoutine(End());
    }
    CountKill();
}

void PipEater::ActDead() {
    // Killed lower down, it first comes out of the pipe; the whole 0.86 takes about 0.17 s.
    if (status == Status::RisingToDie && SlideTo(maxY, kDyingRiseSpeed)) {
        StartRoutine(End());
    } else if (status == Status::Fading) {
        Fade();
    }
}

Routine PipEater::End() {
    status = Status::Dying;
    co_await sklanm->PlayOnce(flip ? die : dieFlip);
    status = Status::Fading;
}
