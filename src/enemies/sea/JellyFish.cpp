/*
 * Two routines and Act pass the move between them. StartAnimation sets the upper target and Up,
 * Act glides there and starts EndAnimation, and that sets the lower target and Down, from which
 * Act starts the next rise.
 */
#include "enemies/sea/JellyFish.h"

#include "core/level/GameController.h"
#include "core/sound/SoundManager.h"

namespace {

// It begins its next move this near to a corner.
constexpr float kNearTop = 0.5f, kNearBottom = 0.3f;

}  // namespace

void JellyFish::Revive() {
    SeaEnemy::Revive();
    // With None, Act does nothing until the first StartAnimation has played its wind-up.
    state = State::None;
    outward = true;
    endCheck = false;
}

void JellyFish::Act() {
    if (state == State::Up) {
        if (Glide(target, speedUp) < kNearTop && !std::exchange(endCheck, true)) StartRoutine(EndAnimation());
    } else if (state == State::Down) {
        MoveTo(MoveTowards(pos, target, speedDown * GameController::deltaTime));
        if (Distance(pos, target) >= kNearBottom || std::exchange(endCheck, true)) return;
        outward = !outward;
        StartRoutine(StartAnimation());
    }
}

Routine JellyFish::StartAnimation() {
    co_await sklanm->PlayOnce(prepare);
    PlaySound(*audioSource, &SoundManager::jellyFishJump);
    sklanm->Loop(move);
    endCheck = false;
    target = targetTransform->Position();
    // With a start at x = 2 and a marker at 6, successive rises end at 6, 2 and 6.
    if (!outward) target.x = defaultPos.x;
    state = State::Up;
}

Routine JellyFish::EndAnimation() {
    co_await sklanm->PlayOnce(end);
    sklanm->Loop(idle);
    // Without this the flag left by the rise would hide the end of the sink.
    endCheck = false;
    target.y = defaultPos.y;
    state = State::Down;
}
