// Asks before something that cannot be undone.
#pragma once

#include "popups/Popup.h"

class ConfirmPopUp : public Popup {
public:
    ConfirmPopUp() { fillAmount = 0.7f; }

    /// Opens it; `get` is what Yes does.
    void SetActive(Callback<> get);
    /// It stays open, since a scene change follows.
    void Yes();
    void No();

private:
    void OnEnable() override;
    void OnDisable() override { callback = nullptr; }
    Routine Decline();

    Callback<> callback;
};
