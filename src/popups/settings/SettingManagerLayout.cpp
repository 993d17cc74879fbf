// The editor of the control layout.
#include "core/config/GameConfig.h"
#include "core/level/GameController.h"
#include "core/progress/Database.h"
#include "popups/settings/ButtonUI.h"
#include "popups/settings/SettingManager.h"
#include "services/ads/Ads.h"
#include "services/analytics/ProjectFirebase.h"

void SettingManager::ButtonSettingPosition() {
    // The panel stays active without its fill; ButtonCancelSettingPosition puts that back.
    fill->SetEnabled(false);
    panelButtonSetting->SetActive(true);
    SendLogEvent(GameController::instance ? "PAUSE_CLICK_CONTROL" : "SETTING_CLICK_CONTROL");
}

void SettingManager::ButtonSavePosition() {
    SavedButton();
    // The buttons write into the shared layout before SaveData stores it; the other order would
    // store the old places.
    for (const auto& button : rect) button->WriteToLayout();
    SoDataControl::Shared().SaveData();
    SendLogEvent("CONTROL_CLICK_SAVE");
}

void SettingManager::ButtonDefaultPosition() {
    SavedButton();
    // The layout must be reset first, as the buttons then read it.
    SoDataControl::Shared().FirstControlSetting();
    for (const auto& button : rect) button->ReadFromLayout();
    SendLogEvent("CONTROL_CLICK_DEFAULT");
}

void SettingManager::ButtonCancelSettingPosition() {
    fill->SetEnabled(true);
    // No ad without a database or below the threshold: at 5, a highest level of 4 cancels at once
    // and 5 takes the ad roll.
    if (!Database::Instance ||
        Database::Instance->highestLevel < GameConfig::Instance->percentAds.levelAdsDefault)
        return CancelSetting();
    Ads::InterstitialByChance(&PercentAds::exitControlAdsPercent, {this, &SettingManager::CancelSetting});
}

// Unsaved drags live in the buttons alone, whose OnEnable reads the layout afresh.
void SettingManager::CancelSetting() {
    SavedButton();
    if (GameController::instance) GameController::instance->SavePosition();
    panelButtonSetting->SetActive(false);
}
