// Where the four on-screen controls stand, which the player can change.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/System.h"

/// The stored form of the layout.
struct ControlPositionData {
    float buttonLeftX = 0, buttonLeftY = 0;
    float buttonRightX = 0, buttonRightY = 0;
    float buttonJumpX = 0, buttonJumpY = 0;
    float buttonAttackX = 0, buttonAttackY = 0;
};

/// Anchored positions: left and right from the pad's bottom left, jump and attack from its bottom right.
class SoDataControl : public System {
public:
    /// Starts at the factory layout of assets/config/ControlLayout.toml.
    SoDataControl();
    /// The one layout of this run, which a level that runs on its own has too.
    static SoDataControl& Shared();

    Vec2 defaultLeft, defaultRight, defaultJump, defaultAttack;
    Vec2 btnleft, btnright, btnjump, btnattack;

    /// Goes back to the factory layout, and stores it.
    void FirstControlSetting();
    void LoadControlSetting();
    /// Stores nothing in a level that runs on its own.
    void SaveData() const;

private:
    void UseDefaults();
};
