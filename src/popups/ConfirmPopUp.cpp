/*
 * SetActive stores the action and opens the window; Yes runs it, No shrinks the window away.
 */
#include "popups/ConfirmPopUp.h"

#include "core/sound/SoundManager.h"

void ConfirmPopUp::SetActive(Callback<> get) {
    // OnDisable drops the callback, so each opening must bring its own.
    callback = std::move(get);
    Object().SetActive(true);
}

void ConfirmPopUp::OnEnable() {
    StartRoutine(Grow());
    PlaySound(&SoundManager::ShowPopup);
}

void ConfirmPopUp::Yes() {
    // Takes further presses, so the callback is not run twice.
    fog->SetActive(true);
    callback();
}

void ConfirmPopUp::No() {
    PlaySound(&SoundManager::HidePopup);
    StartRoutine(Decline());
}

Routine ConfirmPopUp::Decline() {
    co_await Shrink();
    Close();
}
