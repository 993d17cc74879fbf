/*
 * Drops a page in and, on Exit, lifts it out, closes it and then calls back.
 */
#include "popups/settings/InfoPage.h"

#include "core/sound/SoundManager.h"

void InfoPage::OnEnable() {
    StartRoutine(DropIn());
    PlaySound(&SoundManager::ShowPopup);
}

void InfoPage::Exit() {
    PlaySound(&SoundManager::HidePopup);
    StartRoutine(Leave());
}

Routine InfoPage::Leave() {
    co_await LiftOut();
    Close();
    callback();
}
