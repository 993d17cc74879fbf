/*
 * Holds what the windows of a won and a lost level share: telling a boss level, the arrival, the
 * one-time video button and the scene changes. Arrive turns multi-touch off and TakeNoMorePresses
 * turns it on again, so a way out must call the latter before the scene changes.
 */
#include "popups/result/ResultPopup.h"

#include "core/DataString.h"
#include "core/config/GameConfig.h"
#include "core/flow/LoadSceneManager.h"
#include "core/level/GameController.h"
#include "core/sound/SoundManager.h"
#include "engine/input/Input.h"

// Reads the controller's level, not PopupWin's own, which counts through all maps.
bool ResultPopup::BossLevel() {
    return GameController::instance->level >= LevelId::kPerMap;
}

Routine ResultPopup::Arrive() {
    StopLevelSound();
    Input::SetMultiTouch(false);
    PlaySound(&SoundManager::ShowPopup);
    // A ratio of 0.9 shrinks the buttons to 0.9; one of 1.2 leaves them at 1.
    gridButton->SetLocalScale(std::min(1.f, GameConfig::ratio));
    tab = BossLevel() ? tabBoss : tabNormal;
    co_await DropIn({80, 120, 90, 110, 100}, 1);
}

// The active videoOn is itself the record that the offer is unspent.
bool ResultPopup::SpendVideo() const {
    if (!videoOn->ActiveSelf()) return false;
    videoOn->SetActive(false);
    videoOff->SetActive(true);
    return true;
}

void ResultPopup::TakeNoMorePresses() const {
    Input::SetMultiTouch(true);
    fog->SetActive(true);
}

void ResultPopup::MainMenu() {
    StopSound();
    LoadSceneManager::ChangeScene(DataString::MAP_SCENE, true);
}

void ResultPopup::Restart() {
    StopSound();
    LoadSceneManager::ChangeScene(DataString::GAME_SCENE, false);
}
