// The shop window.
#pragma once

#include "popups/Popup.h"

class PopupShop : public Popup {
public:
    Callback<> callback;

    void ShowPopUp(int /*tab*/, Callback<> gameControllerCallback) {
        callback = std::move(gameControllerCallback);
        SetActive(true);
    }
};
