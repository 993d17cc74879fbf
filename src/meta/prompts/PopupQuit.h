// Asks whether the player wants to leave the game.
#pragma once

#include "popups/Popup.h"

class PopupQuit : public Popup {
public:
    /// Does nothing while it is open.
    void ShowPopup();
    void OnYesClick();
    void OnNoClick() { StartRoutine(Dismiss()); }
};
