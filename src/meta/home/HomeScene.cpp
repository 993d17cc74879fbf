/*
 * Runs the title screen: it opens what is due on arrival and leads on to the first level or the
 * map. Start handles messages, music and the test switch. A tap and the skip button both end in
 * Leave, which hides the title, raises the loading cover and loads the next scene a little later.
 * That scene depends on the saved tutorial phase, so Skip must change the phase before it leaves.
 */
#include "meta/home/HomeScene.h"

#include "core/DataString.h"
#include "core/config/GameConfig.h"
#include "core/flow/LoadSceneManager.h"
#include "core/flow/LoadingSceneCanvas.h"
#include "core/flow/LoadingSplash.h"
#include "core/kit/Utillib.h"
#include "core/progress/AchievementsDictionary.h"
#include "core/progress/DataPlayer.h"
#include "core/sound/SoundManager.h"
#include "engine/input/Input.h"
#include "meta/home/TitleHomeScene.h"
#include "services/analytics/ProjectFirebase.h"
#include "services/messages/CloudMessage.h"

namespace {

constexpr float kSecondsOnCover = 1;

struct Purse {
    int coin, bumerang, alive;
};
constexpr Purse kTestersPurse{20000, 150, 30}, kSkippersPurse{2000, 15, 3};

void SetCounters(Purse purse) {
    using enum DataPlayer::Species;
    DataPlayer::coin = purse.coin;
    DataPlayer::bumerang = purse.bumerang;
    DataPlayer::alive = purse.alive;
    // Each counter has its own record, so each is saved by itself.
    for (const auto counter : {coin, bumerang, alive}) DataPlayer::Set(counter);
}

void LoadNextScene() {
    // Phase 0 means that the tutorial has not been passed or skipped, so play begins in the game
    // scene.
    LoadSceneManager::Instance->LoadScene(
        DataPlayer::tutorial == 0 ? DataString::GAME_SCENE : DataString::MAP_SCENE, false);
}

}  // namespace

void HomeScene::OnEnable() {
    // It captures nothing of this scene, so it can still be called after the scene has gone. The
    // splash may be gone by then too, hence the test.
    LoadSceneManager::Instance->onLoadSceneCompleted = [] {
        if (LoadingSplash::Instance) LoadingSplash::Instance->Hide();
    };
}

void HomeScene::Start() {
    const std::optional<bool> outdated = MessagingPopup::Outdated(Object());
    // No answer keeps the popup shut. An answer of true opens it, and false does so only if a
    // notification waits.
    if (outdated && (*outdated || CloudMessage::instance->notification)) messagingPopup->SetActive(true);
    if (GameConfig::firstPlay) {
        // Cleared only after the test above has read it.
        CloudMessage::instance->notification = false;
        Notice::RecordFirstRun();
    }
    PlayMusic(&SoundManager::BackgroundHome);
    SendLogEvent("OPEN_HOME_SCENE");
    SendLogEvent("BUILD_DAY_2019_11_12");
    if (GameConfig::Instance->OpenAllMap) ApplyTestSwitch();
}

void HomeScene::ApplyTestSwitch() const {
    // Before the tutorial the test switch only offers the skip button. Later it sets the testers'
    // purse at every start, over whatever was saved.
    if (DataPlayer::tutorial <= 0) return skip->SetActive(true);
    SetCounters(kTestersPurse);
}

void HomeScene::Update() {
    if (Input::KeyPressed(Key::Back)) popupQuit->ShowPopup();
}

void HomeScene::OnTapToPlay() {
    PlaySound(&SoundManager::ButtonClick);
    Leave();
}

void HomeScene::Skip() {
    // Enough for LoadNextScene to choose the map, yet below the 2 of EndTutorialPhase, so the map
    // visit still ends the phase.
    DataPlayer::tutorial = 1;
    DataPlayer::Set(DataPlayer::Species::tutorial);
    SetCounters(kSkippersPurse);
    AchievementsDictionary::FinishAllAchievement();
    Leave();
}

// The cover takes every touch from here on, so this runs once.
void HomeScene::Leave() {
    // Handed to Hide as its callback; the wait of one second begins when that is called.
    const auto load = [this] { StartRoutine(Utillib::StartDelay(kSecondsOnCover, LoadNextScene)); };
    TitleHomeScene::Instance->Hide({this, load});
    LoadingSceneCanvas::Instance->ShowLoading(nullptr, nullptr);
    StopMusic();
}
