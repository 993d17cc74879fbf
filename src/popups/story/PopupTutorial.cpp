/*
 * Runs the end of the tutorial as one coroutine: the opening salvo, the panel with its sounds, the
 * reward, then single bursts until TapToContinue stops every routine and hands control to the
 * level.
 */
#include "popups/story/PopupTutorial.h"

#include "core/config/GameConfig.h"
#include "core/level/GameController.h"
#include "core/progress/DataPlayer.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Random.h"
#include "engine/store/Store.h"
#include "services/analytics/ProjectFirebase.h"

Routine PopupTutorial::Show() {
    tab->SetLocalScale(0);
    StopMusic();
    co_await Wait::Seconds(0.5f);
    co_await firework->Salvo(count);

    FadeOverlay(fillAmount);
    PlaySound(&SoundManager::WinSound);
    PlaySound(&SoundManager::ShowPopup);
    // The ratio can only shrink the panel: 0.8 gives 0.8, while 1.2 gives 1.
    co_await ScalePanel(std::min(1.f, GameConfig::ratio), speedShowHide);

    GrantReward();
    skeletonView->SetActive(true);
    Invoke(2, {this, &PopupTutorial::Delay});
    // The loop has no exit of its own and ends with StopAllRoutines.
    while (true) {
        firework->Burst();
        co_await Wait::Seconds(Random::Play().Range(0.75f, 1.25f));
    }
}

void PopupTutorial::GrantReward() const {
    SendLogEvent("DONE_TUTORIAL");
    for (const Reward& reward : kReward) reward.Grant();
    DataPlayer::tutorial = 1;
    // Set is given only the key, so the field must already hold its new value.
    DataPlayer::Set(DataPlayer::Species::tutorial);
    // A win that has been shown must survive the game being killed.
    Store::Flush();
}

void PopupTutorial::TapToContinue() {
    PlaySound(&SoundManager::ButtonClick);
    StopAllRoutines();
    firework->SetActive(false);
    GameController::tutorial = false;
    GameController::instance->SwitchState(GameController::State::play);
    story->SetActive(true);
}
