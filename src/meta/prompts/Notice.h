// Base of the windows that come unasked as a screen opens.
#pragma once

#include "popups/Popup.h"

class Notice : public Popup {
public:
    /// Stores and reports that the first run is over, which counts as accepting the terms.
    static void RecordFirstRun();

protected:
    /// Lets the player see the screen before the panel drops.
    void Arrive();
    /// Closing any notice also forgets a pushed message that was waiting.
    Routine Leave();
};
