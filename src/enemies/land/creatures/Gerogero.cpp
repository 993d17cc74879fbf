/*
 * Alternates two routines: Jumping waits, aims and launches, and EndJump settles the frog and
 * starts Jumping again. Between them Act watches the height to tell when the hop is over.
 */
#include "enemies/land/creatures/Gerogero.h"

#include "core/kit/YielderScript.h"
#include "core/sound/SoundManager.h"
#include "enemies/land/Lob.h"

namespace {

constexpr float kSink = 0.05f, kLandingLine = 0.1f;
/// A hop up to this long has plain gravity; one twice as long, twice that.
constexpr float kShortHop = 2.5f;

}  // namespace

void Gerogero::Place() {
    SnapToGround(kSink);
    status = SoLanNhay;
    // A hop of 2.5 units gets scale 1, one of 3.75 gets 1.5, and from 5 units on it stays at 2.
    gravityScale = std::clamp(std::abs(targetTransform->Position().x - pos.x) / kShortHop, 1.f, 2.f);
    minY = pos.y + kLandingLine;
}

void Gerogero::Revive() {
    Enemy::Revive();
    status = SoLanNhay;
    action = airborne = false;
}

void Gerogero::OnDetection() {
    SetAwake(true);
    // Only the first detection of a life starts the hopping; coming back into the zone must not
    // start a second chain.
    if (Register()) StartRoutine(Jumping());
}

void Gerogero::Act() {
    if (!action) return;
    if (!airborne) {
        // The frog is still below the line just after the launch, so it must first rise above it
        // before being below counts as landing.
        airborne = Position().y > minY;
    } else if (Position().y < minY) {
        StartRoutine(EndJump());
    }
}

Routine Gerogero::Jumping() {
    co_await YielderScript::GetTime(waittime);
    if (status <= 0) {
        status = SoLanNhay;
        Face(!direction);
    }
    --status;
    // Read after the turn, since the marker is mirrored along with the frog.
    target = {targetTransform->Position().x, Position().y};
    co_await sklanm->PlayOnce(idle2);
    PlaySound(*audioSource, &SoundManager::GerogeroJump);
    sklanm->Loop(jump);
    Lob(*rigid, target, gravityScale);
    action = true;
}

Routine Gerogero::EndJump() {
    action = airborne = false;
    Halt();
    // Ends the hop exactly on its target, so that errors do not add up from hop to hop.
    MoveTo(target);
    PlaySound(*audioSource, &SoundManager::GerogeroOnGround);
    co_await sklanm->PlayOnce(landing);
    sklanm->Loop(idle);
    StartRoutine(Jumping());
}

void Gerogero::Kill() {
    Enemy::Kill();
    // A waiting Jumping would otherwise launch the corpse. It would also end a DeadJump that
    // called Kill itself, so OnStomped kills first and starts that routine afterwards.
    StopAllRoutines();
}

void Gerogero::OnStomped() {
    Kill();
    Halt();
    Enemy::OnStomped();
}

// It stays where it is, even in mid-air, and counts only when it has gone.
Routine Gerogero::DeadJump() {
    PlaySound(&SoundManager::EnemyDie);
    sklanm->ClearTracks();
    sklanm->PlayOnce(die);
    co_await YielderScript::Wait05;
    SetActive(false);
    CountKill();
}
