/*
 * Turns the touch buttons into a smoothed speed for the hero and shifts the camera to show more of
 * the way ahead. The buttons only record which side is held; FixedUpdate then ramps the speed,
 * passes it to the hero and moves the framing. In an endless wave the held side is ignored and the
 * hero runs right until an attack suspends the run. Pausing or opening the shop lets go of the
 * held side.
 */
#include "core/level/UIController.h"

#include "core/effects/EffectUI.h"
#include "core/level/GameController.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "meta/shop/PopupShop.h"
#include "player/hero/PlayerPlatformerController.h"

namespace {

// Against the rate at which the speed rises.
constexpr float kBraking = 5, kGliding = 1.f / 12, kLeading = 1.f / 3;

}  // namespace

// The first side held wins; the other is ignored until MoveStop.
void UIController::Hold(Side side) {
    if (held != Side::None) return;
    speed = 0;
    held = side;
}

// MoveStop comes first because Hold refuses while a side is held. The new button had no press of
// its own, so its effect is started by hand.
void UIController::Slide(Side side) {
    if (held == Side::None || held == side) return;
    MoveStop();
    Hold(side);
    buttonscript[size_t(side)]->OnPointerDown();
}

void UIController::MoveStop() {
    // `None` would index past the two effects.
    if (held != Side::None) buttonscript[size_t(held)]->OnPointerUp();
    held = Side::None;
}

void UIController::JumpDown() {
    if (GameController::Playing()) Hero().JumpDown();
}

void UIController::AttackDown() {
    if (GameController::Playing()) Hero().AttackDown();
}

// Works outside play too, so an attack begun before a pause can still be released.
void UIController::AttackUp() {
    Hero().AttackUp();
}

void UIController::ButtonPause() {
    if (!GameController::Playing()) return;
    GameController::instance->SwitchState(GameController::State::pause);
    MoveStop();
    GameController::instance->panelPause->SetActive(true);
}

void UIController::ButtonShop() {
    if (!GameController::Playing()) return;
    GameController::instance->SwitchState(GameController::State::pause);
    Input::SetMultiTouch(false);
    MoveStop();
    GameController::instance->popupShop->ShowPopUp(0, {this, &UIController::ExitShop});
}

void UIController::ExitShop() {
    Input::SetMultiTouch(true);
    GameController::instance->SwitchState(GameController::State::play);
}

void UIController::ResetSpeed() {
    speed = 0;
    beAttack = false;
}

void UIController::ResetCamera() {
    distance = 0;
    GameController::instance->cameraFraming().screen.y = 0.5f;
    SetCamera();
}

// A distance of -1, 0 or 1 puts the hero at 0.4, 0.5 or 0.6 of the screen's width.
void UIController::SetCamera() const {
    GameController::instance->cameraFraming().screen.x = distance / 10 + 0.5f;
}

void UIController::FixedUpdate() {
    if (!GameController::Playing()) return;
    const float step = GameController::deltaTime * Hero().accelerate;
    if (GameController::endless) {
        if (beAttack) return;
        speed = MoveTowards(speed, 1, step);
        Hero().ControlToMove(speed);
        Lead(-1, step);
        return;
    }
    if (held == Side::None) TakeUpHeldKey();
    Ramp(step);
    Hero().ControlToMove(speed);
    // After a release the framing stays where it is.
    if (held != Side::None) Lead(speed < 0 ? 1 : -1, step);
}

// A gate or a pause drops the direction. A thumb comes down again by habit; a key just stays down.
void UIController::TakeUpHeldKey() {
    // With both keys held, right wins, since Hold then refuses left.
    for (const auto& [key, side] : {std::pair(Key::Right, Side::Right), std::pair(Key::Left, Side::Left)}) {
        if (Input::KeyHeld(key) && Input::BoundButton(key)->ReachablePixel()) Hold(side);
    }
}

// With a step of 0.1, full speed takes about 10 steps to reach and 2 to lose, but about 120 to
// lose when swimming off the ground.
void UIController::Ramp(float step) {
    if (held != Side::None) {
        speed = MoveTowards(speed, held == Side::Left ? -1 : 1, step);
    } else {
        const bool swimming = GameController::inWater && !Hero().grounded;
        speed = MoveTowards(speed, 0, step * (swimming ? kGliding : kBraking));
    }
}

void UIController::Lead(float target, float step) {
    if (distance == target) return;
    distance = MoveTowards(distance, target, step * kLeading);
    SetCamera();
}
