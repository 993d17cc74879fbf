// How the hero leaves through a gate, and walks into the next wave.
#include "core/level/GameController.h"
#include "core/level/UIController.h"
#include "core/sound/SoundManager.h"
#include "player/hero/PlayerPlatformerController.h"

namespace {

// Shares of the running speed.
constexpr float kApproachPace = 0.75f, kFadingPace = 0.3f, kWalkInPace = 0.5f;
// Pace added per second of game time: the climb from 0.3 to 0.5 takes 0.4 seconds.
constexpr float kWalkInGain = 0.5f;
/// He starts to fade this near to a gate, and has arrived this far into a wave.
constexpr float kGateReach = 1;
// Opacity lost per second at the gate that ends the level, a fade of about 1.33 seconds. Between
// waves the rate is 1, so it takes one second.
constexpr float kFinishFadeRate = 0.75f;

}  // namespace

// Turns the hero from play to a scripted walk: WalkToGate sets him off, and MoveEnd carries him
// through approach, fade and hand-over. A repeated call during the walk gets no further than the
// state switch, so it cannot restart the fade or move the goal.
void PlayerPlatformerController::Win(float x, bool waveCheck, bool face) {
    GameController& level = *GameController::instance;
    if (!GameController::Playing()) return;
    level.SwitchUnlessEnded(GameController::State::wait);
    if (std::exchange(win, true)) return;
    if (inwater) OutWater();
    transformDead->SetParent(nullptr);
    if (GameController::shadow) ShadowHide();
    if (GameController::countdown) level.StopCountdown();
    sklanm->color = kWhite;
    ResetFill();
    xWin = x;
    fFill = 1;
    // `foot` is left on, as WalkToGate still has to wait until he is grounded. ChangeWave switches
    // all three on.
    col->SetEnabled(false);
    head->SetEnabled(false);
    effectBuff.Stop();
    effectShield->SetActive(false);
    ShowMagnet(false);
    level.uiController->MoveStop();
    level.uiController->ResetSpeed();
    StopMusic();
    StartRoutine(WalkToGate());
    changeWave = waveCheck;
    winface = face;
    if (waveCheck) defaultFace = !face;
}

Routine PlayerPlatformerController::WalkToGate() {
    while (!grounded) co_await Wait::NextFrame();
    // One who came in from high up may have faded away before he lands.
    if (!win || wavestatus != WaveStatus::FadingOut) co_return;
    sklanm->Loop(walk);
    // MoveEnd may have found him near the gate while he was still falling, so the slower pace can
    // apply from the first step.
    Move((fillcheck ? kFadingPace : kApproachPace) * TowardsGate());
}

// Does one step per call, chosen by `wavestatus`. On the way out `fillcheck` parts the approach
// from the fade: with the gate at 50, he begins to fade between 49 and 51.
void PlayerPlatformerController::MoveEnd() {
    if (wavestatus == WaveStatus::Waiting) return;
    if (wavestatus == WaveStatus::WalkingIn) return WalkIn();
    if (!fillcheck) {
        fillcheck = std::abs(Position().x - xWin) <= kGateReach;
        // Steered at every step, since a bounce on the way takes all his speed.
        if (fillcheck || grounded) Move((fillcheck ? kFadingPace : kApproachPace) * TowardsGate());
        return;
    }
    fFill = MoveTowards(fFill, 0, (changeWave ? 1 : kFinishFadeRate) * GameController::deltaTime);
    sklanm->color.a = fFill;
    if (fFill > 0) return;
    sklanm->SetEnabled(false);
    // Between waves `win` stays set until StopWalking clears it. At the end of the level it drops
    // here, which also stops a WalkToGate that is still waiting for the ground.
    win = changeWave;
    Move(0);
    if (changeWave) {
        // Set before the call, so that a ChangeWave reached from within it is not overwritten.
        wavestatus = WaveStatus::Waiting;
        GameController::instance->GameChangeWave();
    } else {
        GameController::instance->GameWin();
        SetActive(false);
    }
}

void PlayerPlatformerController::ChangeWave() {
    speedWave = kFadingPace;
    // From here on `xWin` is no longer the gate but the point from which WalkIn measures his way.
    xWin = Position().x;
    Face(false);
    sklanm->SetEnabled(true);
    walkcheck = false;
    for (const Ref<Collider>& part : {col, foot, head}) part->SetEnabled(true);
    Move(speedWave * IntoWave());
    wavestatus = WaveStatus::WalkingIn;
}

void PlayerPlatformerController::WalkIn() {
    // Still set from the walk out, with `fFill` at 0, so he first fades in for one second at the
    // pace that ChangeWave gave him. Only then does he speed up, until he is one unit from his
    // start; the call after that ends the walk.
    if (fillcheck) {
        fFill = MoveTowards(fFill, 1, GameController::deltaTime);
        sklanm->color.a = fFill;
        fillcheck = fFill < 1;
    } else if (downspeedWave) {
        EndWalkIn();
    } else {
        speedWave = MoveTowards(speedWave, kWalkInPace, kWalkInGain * GameController::deltaTime);
        Move(speedWave * IntoWave());
        downspeedWave = std::abs(Position().x - xWin) >= kGateReach;
    }
}

void PlayerPlatformerController::StopWalking() {
    win = changeWave = downspeedWave = fillcheck = walkcheck = false;
    // Also the resting value: the next Win needs it for WalkToGate and MoveEnd to treat him as
    // walking out.
    wavestatus = WaveStatus::FadingOut;
}

void PlayerPlatformerController::EndWalkIn() {
    sklanm->Loop(idle);
    StopWalking();
    rigidbody->SetVelocity({});
    if (GameController::shadow && !shadow->Object().ActiveSelf()) ShadowShow();
    if (GameController::inWater) InWater();
    GameController::instance->uiController->ResetSpeed();
    if (Invincible()) {
        StartBuffFlash();
        (shield ? effectShield : effectShoe)->SetActive(true);
    } else if (magnet) {
        ShowMagnet(true);
    }
    // Comes last, so that play resumes only when the flags of the walk are cleared and his effects
    // are back.
    GameController::instance->SwitchUnlessEnded(GameController::State::play);
}
