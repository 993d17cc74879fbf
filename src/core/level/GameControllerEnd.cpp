// How a level is won and lost, and the timer of a countdown wave.
#include "core/level/GameController.h"
#include "core/level/LevelEvents.h"
#include "core/level/UIController.h"
#include "core/progress/AchievementsDictionary.h"
#include "core/progress/DataPlayer.h"
#include "core/progress/Database.h"
#include "engine/store/Store.h"
#include "player/hero/PlayerPlatformerController.h"
#include "player/traps/Death.h"
#include "popups/result/PopupLose.h"
#include "popups/result/PopupWin.h"

void GameController::GameWin() {
    if (ended) return;
    // GameOver returns on this flag, so a loss that CountDown calls after its last wait cannot
    // open the losing panel over this one.
    won = true;
    PlayerPlatformerController::instance->ControlToMove(0);
    SwitchState(State::over);
    if (endless) death->CheckStatus(Death::State::lose);
    if (Database::Instance && DataPlayer::tutorial > 1) SaveWin();
    panelWin->Get<PopupWin>()->Info(chosen.Global(), star, goldCollect, countdownTime);
    if (level < LevelId::kPerMap) LevelEvents::SendCoins(level, goldCollect);
    DataPlayer::Set(DataPlayer::Species::coin);
    // A win that has been shown must survive the game being killed.
    Store::Flush();
    // A boss may fall while the hero lies dead.
    panelHelp->SetActive(false);
    panelWin->SetActive(true);
    LevelEvents::Send("WIN_LEVEL_", level);
}

// Reads Database::Instance without a test, so GameWin checks it first. The three species raised
// here are running totals, which a claim does not set back to 0.
void GameController::SaveWin() const {
    const auto onPassed = [](bool firstTime) {
        if (!firstTime) return;
        RaiseAchievement(Species::PassLevel);
        RaiseAchievement(Species::KillBoss);
    };
    const auto onStars = [](int gained) { RaiseAchievement(Species::CollectStar, gained); };
    Database::Instance->SaveMapDataModel(star, onPassed, onStars);
}

void GameController::GameFail() {
    if (ended) return;
    // The old value of `watched` decides: the first failure finds false and offers the help panel,
    // a later one finds true and goes to GameOver.
    std::exchange(watched, true) ? GameOver() : panelHelp->SetActive(true);
}

void GameController::GameOver() {
    // `ended` is not tested here, since CountDown switches to `over` a second before it calls
    // this.
    if (won || panelGameover->ActiveSelf()) return;
    HaltHero();
    SwitchState(State::over);
    if (level < LevelId::kPerMap) panelGameover->Get<PopupLose>()->Info(star, goldCollect);
    panelGameover->SetActive(true);
    LevelEvents::Send("FAIL_LEVEL_", level);
}

void GameController::HaltHero() const {
    PlayerPlatformerController::instance->col->SetEnabled(false);
    PlayerPlatformerController::instance->foot->SetEnabled(false);
    uiController->MoveStop();
}

void GameController::EndTut() {
    uiController->MoveStop();
    panelTutorial->SetActive(true);
}

void GameController::StartCountdown() {
    firstTouch = true;
    countdownRoutine = StartRoutine(CountDown());
}

void GameController::StopCountdown() {
    firstTouch = false;
    countdownRoutine.Stop();
}

// The full time is not fixed. GetCheckPoint lowers it to what was left, so 60 seconds with a
// checkpoint at 42 reset to 42.
void GameController::ResetCountdownTime() {
    countdownTime = maxCountdownTime;
    ShowCountdownText();
}

// Waits before it subtracts: a start at 3 shows 2, 1 and 0 after one, two and three seconds.
Routine GameController::CountDown() {
    while (countdownTime > 0) {
        co_await Wait::Seconds(1);
        --countdownTime;
        ShowCountdownText();
    }
    // The level may have left play during the last wait, and then running out of time has no
    // effect.
    if (state != State::play || ended) co_return;
    HaltHero();
    PlayerPlatformerController::instance->ControlToMove(0);
    SwitchState(State::over);
    co_await Wait::Seconds(1);
    GameOver();
}
