// The level's waves, its respawn point, and the objects that a respawn resets.
#include "core/DataString.h"
#include "core/backdrop/Background.h"
#include "core/config/GameConfig.h"
#include "core/level/GameController.h"
#include "core/level/GameMode.h"
#include "core/level/LevelEvents.h"
#include "core/level/UIController.h"
#include "core/pools/ObjectPoolerManager.h"
#include "core/progress/Database.h"
#include "core/sound/SoundManager.h"
#include "engine/tween/Tweens.h"
#include "player/hero/PlayerPlatformerController.h"
#include "player/traps/Death.h"

namespace {

constexpr float kWaveFade = 0.3f;

// The mode decides first; the theme counts only for NORMAL, which breaks out to the second switch.
// A theme without its own case gets the forest music.
SoundClip MusicFor(GameController::Mode mode, Theme theme) {
    switch (mode) {
        case GameController::Mode::BOSS: return &SoundManager::BackgroundBoss;
        case GameController::Mode::ENDLESS: return &SoundManager::BackgroundEndless;
        case GameController::Mode::WATER: return &SoundManager::BackgroundWater;
        case GameController::Mode::NORMAL: break;
    }
    switch (theme) {
        case Theme::Snow: return &SoundManager::BackgroundSnow;
        case Theme::Cave: return &SoundManager::BackgroundCave;
        case Theme::House: return &SoundManager::BackgroundHouse;
        default: return &SoundManager::BackgroundForest;
    }
}

// Takes out the first match only; an object that is not listed changes nothing.
void RemoveOnce(std::vector<Ref<GameObject>>& list, GameObject& object) {
    if (const auto found = std::ranges::find(list, Ref(object)); found != list.end()) list.erase(found);
}

}  // namespace

// Level 3 with wave 1 gives the second child of the child named "3". Maps, decorations and enemies
// are all looked up this way, so their containers must agree in names and order.
GameObject& GameController::WaveIn(const GameObject& themeContainer) const {
    return *themeContainer.Find(std::to_string(level))->Children()[size_t(wave)];
}

// Needs `wave` to be set already. The mode flags are ORed in, so a wave can turn them on but not
// off; ChangeWaveBehindBlack clears `shadow` and `inWater` beforehand, but not `endless` or
// `boss`.
void GameController::LoadLevelMap() {
    firstTouch = false;
    mapLevel = WaveIn(*mapTheme);
    decorateLevel = WaveIn(*decorateTheme);
    gameMode = mapLevel->Get<GameMode>();
    inWater |= gameMode->gameMode == Mode::WATER;
    endless |= gameMode->gameMode == Mode::ENDLESS;
    boss |= gameMode->gameMode == Mode::BOSS;
    shadow |= gameMode->shadow;
    if (endless && GameConfig::Instance && GameConfig::Instance->testJump)
        buttoncontrol[kTestJump]->SetActive(true);
    if (gameMode->modeCountdown) {
        countdown = true;
        // Adds to the time carried over: 25 seconds left at the checkpoint and 40 for this wave
        // give 65. The exchange leaves 0 behind, so loading the same wave again adds nothing.
        maxCountdownTime += std::exchange(gameMode->countDown, 0);
        ResetCountdownTime();
        countdownText->Object().Parent()->SetActive(true);
    }
    mapLevel->SetActive(true);
    decorateLevel->SetActive(true);
    SetBackGround();
    PlayMusic();
    textTest3->text = "Level" + std::to_string(level);
}

void GameController::SetBackGround() const {
    background->Switch(gameMode->gameMode == Mode::WATER ? Background::Species::WATER
                                                         : Background::SpeciesOf(chosen.theme));
}

void GameController::PlayMusic() const {
    // The leading :: reaches the free function, which this member would otherwise hide.
    if (Database::Instance) ::PlayMusic(MusicFor(tutorial ? Mode::NORMAL : gameMode->gameMode, chosen.theme));
}

// Needs `mapLevel` from LoadLevelMap. The hero is placed before the camera snaps, so the snap goes
// to the checkpoint. The enemies are only looked up here; LoadingGameWave switches them on.
void GameController::EnterWave() {
    virtualCamera->confiner = mapLevel->Find(DataString::skyGradient)->Get<CameraBounds>()->area;
    enemyLevel = WaveIn(*enemyTheme);
    background->SetActive(true);
    player->SetPosition(checkPoint);
    virtualCamera->Snap();
}

void GameController::GetCheckPoint(Vec2 pos) {
    checkPointFinish = true;
    checkPoint = pos;
    // With a checkpoint at x 50 and a distance of 12, `death` is given x 38 and its own present
    // height.
    if (endless) death->CheckPoint({pos.x - distanceEndless, death->Position().y});
    if (countdown) maxCountdownTime = countdownTime;
}

// Only notes where to go on; the old wave stays until ChangeWaveBehindBlack loads the one noted
// here.
void GameController::GetWave(int getWave, const GameObject& getCheckpoint) {
    wave = getWave;
    GetCheckPoint(getCheckpoint.Position());
    LevelEvents::Send("WAVE_ON_LEVEL_", level);
}

void GameController::GameChangeWave() {
    // The small t is in the name that the dashboards know.
    LevelEvents::Send(level < LevelId::kPerMap ? "WAVE_OUT_LEVEL_" : "WAVE_OUt_LEVEL_", level);
    StartRoutine(ChangeWaveBehindBlack());
}

Routine GameController::ChangeWaveBehindBlack() {
    fill->color = kBlack.WithAlpha(0);
    fill->SetActive(true);
    co_await Tweens::Fade(*fill, 1, kWaveFade);

    // A hero still parented to something in the old map would be switched off with it.
    player->SetParent(nullptr);
    PlayerPlatformerController::instance->SetCamera();
    uiController->ResetSpeed();
    uiController->MoveStop();
    // LoadLevelMap can only turn these on, so they are cleared before it runs.
    shadow = inWater = false;
    if (std::exchange(countdown, false)) {
        countdownText->Object().Parent()->SetActive(false);
        firstTouch = false;
    }
    // Must come before LoadLevelMap and EnterWave, which point these references at the new wave.
    for (const Ref<GameObject>& old : {mapLevel, decorateLevel, enemyLevel}) old->SetActive(false);
    ObjectPoolerManager::Instance->OffAll();
    RevivalEnemy();
    LoadLevelMap();
    // The framing is centred before EnterWave snaps the camera.
    uiController->ResetCamera();
    LoadingGameWave();
    co_await Tweens::Fade(*fill, 0, kWaveFade);

    fill->SetActive(false);
    PlayerPlatformerController::instance->ChangeWave();
}

void GameController::LoadingGameWave() {
    EnterWave();
    enemyLevel->SetActive(true);
}

void GameController::EnemyRemove(GameObject& get) {
    RemoveOnce(enemyDead, get);
}

void GameController::PlatformRemove(GameObject& get) {
    RemoveOnce(platformDead, get);
}

void GameController::RevivalEnemy() {
    for (auto* list : {&platformDead, &enemyDead}) {
        // Taken aside first, because an object may register or withdraw as it is switched.
        std::swap(*list, reviving);
        // Everything in the list goes off before anything comes on, so no object wakes beside one
        // that has yet to be reset.
        for (const bool on : {false, true}) {
            for (const Ref<GameObject>& object : reviving) {
                if (object) object->SetActive(on);
            }
        }
        // Without this, the second swap would put the platforms into `enemyDead`.
        reviving.clear();
    }
}
