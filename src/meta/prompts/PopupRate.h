// Asks the player to rate the game.
#pragma once

#include "popups/Popup.h"

/// Switching it on opens it.
class PopupRate : public Popup {
public:
    Callback<> callbackOut;  ///< Called once, when it has closed.

    /// The player has chosen to rate, and is not asked again.
    static bool Rated();

    void Rate() { StartRoutine(Leave(true)); }
    void Exit() { StartRoutine(Leave(false)); }

private:
    void OnEnable() override;
    Routine Leave(bool rate);
};
