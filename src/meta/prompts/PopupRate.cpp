/*
 * Both answers close the popup along the same path, and only a yes is stored, reported and
 * followed by the store page.
 */
#include "meta/prompts/PopupRate.h"

#include "core/DataString.h"
#include "core/config/GameConfig.h"
#include "core/sound/SoundManager.h"
#include "engine/store/Store.h"
#include "services/analytics/ProjectFirebase.h"

bool PopupRate::Rated() {
    return Store::GetInt(DataString::RATE) != 0;
}

void PopupRate::OnEnable() {
    PlaySound(&SoundManager::ShowPopup);
    StartRoutine(DropIn(kHighDrop));
}

Routine PopupRate::Leave(bool rate) {
    PlaySound(&SoundManager::HidePopup);
    co_await LiftOut();
    if (rate) {
        Store::SetInt(DataString::RATE, 1);
        SendLogEvent("CLICK_BUTTON_RATE");
    }
    Close();
    // The callback is cleared before it runs, so a new one set during the call is kept.
    std::exchange(callbackOut, nullptr)();
    if (rate) GameConfig::Instance->OpenStorePage();
}
