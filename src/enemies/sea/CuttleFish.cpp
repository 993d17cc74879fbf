/*
 * The swim is a ring of calls: Switch picks the next corner, StartAnimation winds up and sets
 * action, Act glides until it brakes, and EndAnimation rests and calls Switch again.
 */
#include "enemies/sea/CuttleFish.h"

#include "core/sound/SoundManager.h"

namespace {

constexpr float kBrakingDistance = 0.2f;

}  // namespace

void CuttleFish::Revive() {
    SeaEnemy::Revive();
    state = State::MoveToOrigin;
    // One that has been met before is easier to read.
    sklanm->SetTimeScale(0.5f);
}

void CuttleFish::Switch() {
    const std::array corners{target1->Position(), target2->Position(), defaultPos};
    // The state is also the index into corners: from MoveToOrigin, (2 + 1) % 3 = 0, so the first
    // leg goes to target1.
    state = State((size_t(state) + 1) % corners.size());
    target = corners[size_t(state)];
    FaceTowards(target.x);
    StartRoutine(StartAnimation());
}

Routine CuttleFish::StartAnimation() {
    co_await sklanm->PlayOnce(prepare);
    PlaySound(*audioSource, &SoundManager::cuttleFishMove);
    sklanm->Loop(move);
    action = true;
    endCheck = false;
}

void CuttleFish::Act() {
    // The glide goes on while the end animation plays, so endCheck keeps that routine from being
    // started again on each tick.
    if (action && Glide(target, speed) < kBrakingDistance && !std::exchange(endCheck, true))
        StartRoutine(EndAnimation());
}

Routine CuttleFish::EndAnimation() {
    co_await sklanm->PlayOnce(end);
    action = false;
    if (cooldown > 0) {
        sklanm->Loop(idle);
        co_await Wait::Seconds(cooldown);
    }
    Switch();
}
