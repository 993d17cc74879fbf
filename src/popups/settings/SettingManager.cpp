// The panel: opening, closing, handing over, and the ways out of the scene.
#include "popups/settings/SettingManager.h"

#include "core/DataString.h"
#include "core/flow/LoadSceneManager.h"
#include "core/level/GameController.h"
#include "core/sound/SoundManager.h"
#include "engine/input/Input.h"
#include "meta/shop/PopupShop.h"
#include "player/hero/PlayerPlatformerController.h"
#include "player/traps/Death.h"
#include "services/ads/Ads.h"
#include "services/analytics/ProjectFirebase.h"

namespace {

/// Time runs again, for the cover; an endless run must not go on behind it.
void AbandonLevel() {
    Input::SetMultiTouch(true);
    GameController::instance->SwitchState(GameController::State::play);
    // An endless run passes through play to over; other levels are left in play until the scene
    // changes.
    if (!GameController::endless) return;
    Death::instance->CheckStatus(Death::State::win);
    GameController::instance->SwitchState(GameController::State::over);
}

}  // namespace

void SettingManager::OnEnable() {
    StartRoutine(Enter());
    PlaySound(&SoundManager::ShowPopup);
}

Routine SettingManager::Enter() {
    co_await DropIn();
    // Off once the panel has landed; ButtonExit and the ways out of the scene turn it on again.
    Input::SetMultiTouch(false);
}

void SettingManager::ButtonExit() {
    Input::SetMultiTouch(true);
    PlaySound(&SoundManager::HidePopup);
    StartRoutine(Leave());
}

Routine SettingManager::Leave() {
    co_await LiftOut();
    // The panel on the map has no GameController. In a level, play resumes only after the panel
    // has lifted out.
    if (GameController::instance) GameController::instance->SwitchState(GameController::State::play);
    Close();
}

void SettingManager::ButtonShop() {
    StartRoutine(HandOver(*panelShop, panelShop->callback));
    SendLogEvent("PAUSE_CLICK_SHOP");
}

void SettingManager::ButtonHelp() {
    StartRoutine(HandOver(*panelHelp, panelHelp->callback));
    SendLogEvent("SETTING_CLICK_HELP");
}

void SettingManager::ButtonAboutUs() {
    StartRoutine(HandOver(*panelAbout, panelAbout->callback));
    SendLogEvent("SETTING_CLICK_ABOUT");
}

// whenClosed is the window's own callback and is written after the wait, so it must outlive that
// wait. The panel is hidden but not closed, so OutShop can bring it back with DropIn alone,
// without the opening sound.
Routine SettingManager::HandOver(Popup& window, Callback<>& whenClosed) {
    co_await LiftOut(kDip, Fading::AtOnce);
    fill->SetEnabled(false);
    fog->SetActive(false);
    // Set before the window is switched on, so that it has its way back from the start.
    whenClosed = {this, &SettingManager::OutShop};
    window.SetActive(true);
}

void SettingManager::OutShop() {
    StartRoutine(DropIn());
}

// Nothing is left yet: the confirm panel gets the callback, which goes through the ad roll and
// then to Home. The give-up and restart buttons take the same path to Map and Restart.
void SettingManager::ButtonBackHome() {
    panelConfirm->SetActive({this, &SettingManager::CallbackHome});
    SendLogEvent("SETTING_CLICK_HOME");
}

void SettingManager::ButtonMainMenu() {
    panelConfirm->SetActive({this, &SettingManager::CallbackMap});
    SendLogEvent("PAUSE_CLICK_GIVE_UP");
}

void SettingManager::ButtonRestart() {
    panelConfirm->SetActive({this, &SettingManager::CallbackRestart});
    SendLogEvent("PAUSE_CLICK_REPLAY");
}

void SettingManager::CallbackHome() {
    Ads::InterstitialByChance(&PercentAds::homeAdsPercent, {this, Home});
}

void SettingManager::CallbackMap() {
    Ads::InterstitialByChance(&PercentAds::giveupPauseAdsPercent, {this, Map});
    SendLogEvent("PAUSE_CLICK_GIVE_UP_YES");
}

void SettingManager::CallbackRestart() {
    Ads::InterstitialByChance(&PercentAds::replayPauseAdsPercent, {this, Restart});
    SendLogEvent("PAUSE_CLICK_REPLAY_YES");
}

// Unlike Map and Restart, it leaves the GameController alone, so it needs no level to be running.
void SettingManager::Home() {
    Input::SetMultiTouch(true);
    LoadSceneManager::ChangeScene(DataString::HOME_SCENE, true);
}

void SettingManager::Map() {
    StopLevelSound();
    AbandonLevel();
    LoadSceneManager::ChangeScene(DataString::MAP_SCENE, true);
}

void SettingManager::Restart() {
    AbandonLevel();
    StopLevelSound();
    StopSound();
    // Time runs again after AbandonLevel, so the hero's collider goes off to keep him from hitting
    // anything before the scene is gone.
    Hero().col->SetEnabled(false);
    LoadSceneManager::ChangeScene(DataString::GAME_SCENE, false);
}
