// The touch controls of a level, and the camera's lead in the direction of travel.
#pragma once

#include <array>

#include "engine/scene/Component.h"

class EffectUI;

/// Enabled only during play; its buttons can be pressed at any time.
class UIController : public Component {
public:
    std::array<Ref<EffectUI>, 2> buttonscript;  ///< The press effects of left and right.

    void MoveLeft() { Hold(Side::Left); }
    void MoveRight() { Hold(Side::Right); }
    void MoveStop();
    /// A held finger has slid onto that button.
    void CheckLeft() { Slide(Side::Left); }
    void CheckRight() { Slide(Side::Right); }
    void JumpDown();
    void AttackDown();
    void AttackUp();
    void ButtonPause();
    void ButtonShop();
    void ExitShop();

    void ResetSpeed();
    /// Suspends the run of an endless wave until `ResetSpeed`.
    void BeAttack() { beAttack = true; }
    void ResetCamera();
    void SetCamera() const;

private:
    enum class Side { Left, Right, None };

    void FixedUpdate() override;
    void Hold(Side side);
    void Slide(Side side);
    void TakeUpHeldKey();
    void Ramp(float step);
    void Lead(float target, float step);

    Side held = Side::None;
    float speed = 0;     // The smoothed input, from -1 (left) to 1 (right).
    float distance = 0;  // Where the hero is on the screen, from -1 (left of the middle) to 1.
    bool beAttack = false;
};
