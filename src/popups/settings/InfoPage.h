// Base of the pages that the settings panel hands over to.
#pragma once

#include "popups/Popup.h"

/// Switching it on opens it.
class InfoPage : public Popup {
public:
    Callback<> callback;  ///< Called when it has closed.

    void Exit();

protected:
    void OnEnable() override;

private:
    Routine Leave();
};
