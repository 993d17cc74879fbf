// The level's start, its state and its counters.
#include "core/level/GameController.h"

#include "core/DataString.h"
#include "core/config/GameConfig.h"
#include "core/flow/LoadSceneManager.h"
#include "core/flow/LoadingSceneCanvas.h"
#include "core/level/LevelEvents.h"
#include "core/level/UIController.h"
#include "core/pools/ObjectPoolerManager.h"
#include "core/progress/AchievementsDictionary.h"
#include "core/progress/DataPlayer.h"
#include "core/sound/SoundManager.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "player/hero/PlayerPlatformerController.h"
#include "player/traps/Death.h"
#include "services/analytics/ProjectFirebase.h"

namespace {

constexpr int kTestLives = 5;
/// Room for every object that a level may ask to have reset, so that registering allocates nothing.
constexpr size_t kExpectedRevivals = 256;

}  // namespace

void GameController::Awake() {
    SetDefaultObjects();
    instance = this;
    deltaTime = Time::kStep;
    for (auto* list : {&platformDead, &enemyDead, &reviving}) list->reserve(kExpectedRevivals);
    cameraFraming().screen.x = 0.5f;
    // Also puts the time scale back to 1, in case the previous level was left during a pause.
    SwitchState(State::wait);
    if (GameConfig::Instance) {
        LoadInfo();
        LoadSceneManager::Instance->onLoadSceneCompleted = {this, &GameController::HideLoadingCompleted};
    } else {
        // Without a GameConfig the level scene runs on its own: it gets a fixed number of lives,
        // and a short timer stands in for the scene manager's signal that loading is complete.
        DataPlayer::alive = kTestLives;
        DataPlayer::Set(DataPlayer::Species::alive);
        LoadInfo();
        Invoke(0.2f, {this, &GameController::HideLoadingCompleted});
    }
    SendLogEvent("OPEN_GAME_SCENE");
}

void GameController::Start() {
    SavePosition();
    ShowCounters();
}

void GameController::Update() {
    deltaTime = Time::Delta();
    // A level scene on its own has no loading cover, which counts as uncovered.
    const bool covered = LoadingSceneCanvas::Instance && LoadingSceneCanvas::Instance->Covering();
    // A won level is back in play under its rate prompt, and a pause there would freeze the way out.
    if (Input::KeyPressed(Key::Back) && !covered && state == State::play && !panelPause->ActiveSelf() &&
        !tutorial && !won)
        uiController->ButtonPause();
}

void GameController::OnDisable() {
    instance = nullptr;
    // These are static and would outlive the scene; left set, a boss or endless flag would carry
    // over into the next level.
    tutorial = shadow = boss = countdown = endless = inWater = checkPointFinish = firstTouch = false;
}

// Walks themes, then levels, then waves. Every wave is switched off and every level on, so a wave
// inside an active theme can be shown later by switching on that wave alone.
void GameController::SetDefaultObjects() const {
    for (const Ref<GameObject>& container : {mapLevelInfo, enemyLevelInfo, decorate}) {
        for (const GameObject* theme : container->Children()) {
            for (GameObject* levelObject : theme->Children()) {
                for (GameObject* waveObject : levelObject->Children()) waveObject->SetActive(false);
                levelObject->SetActive(true);
            }
        }
    }
}

void GameController::LoadInfo() {
    chosen = ChosenLevel();
    level = chosen.number;
    tutorial = chosen.tutorial;
    mapTheme = mapLevelInfo->Find(chosen.ContainerName());
    enemyTheme = enemyLevelInfo->Find(chosen.ContainerName());
    decorateTheme = decorate->Find(chosen.ContainerName());
    if (!tutorial) LevelEvents::Send("PLAY_LEVEL_", level);
    LoadLevelMap();
}

void GameController::HideLoadingCompleted() {
    if (playerOptimize) playerOptimize->SetActive(false);
    // Runs while the screen is black, so the hero and camera are not seen jumping into place; the
    // second callback follows when the black has gone. The two timers below keep that order, 0.2 s
    // and then 0.3 s.
    const Callback<> place{this, &GameController::LoadingGameplay};
    // In the tutorial it is the opening story that lets the hero appear.
    const Callback<> begin = tutorial ? Callback<>() : Callback<>(this, &GameController::Change);
    if (GameConfig::Instance) {
        LoadingSceneCanvas::Instance->UpdateCamera();
        LoadingSceneCanvas::Instance->HideLoading(place, begin);
    } else {
        Invoke(0.2f, place);
        Invoke(0.3f, begin);
    }
}

void GameController::LoadingGameplay() {
    const Vec2 marker = mapLevel->Find(DataString::startPos)->Position();
    // Drops the start marker onto the ground: a marker at height 3 is searched from 4 down to -7,
    // and the point that is hit becomes the respawn point.
    checkPoint = Physics::Linecast(marker + Vec2{0, 1}, marker - Vec2{0, 10}, mask).point;
    // Needs checkPoint to be set already, as it places the hero and the camera there.
    EnterWave();
    (boss ? bossBanner : enemyLevel)->SetActive(true);
    if (tutorial) {
        storyStart->SetActive(true);
        buttonShop->SetActive(false);
        buttonPause->SetActive(false);
    } else if (endless) {
        PlaceChasingWall();
    }
}

void GameController::PlaceChasingWall() {
    const auto marks = uiController->Object().Children();
    // The wall starts as far behind the hero as the first two children of the UI object lie apart:
    // marks at -8 and 8 give 16. A screen ratio of 1.25 stretches that to 20, while one below 1
    // leaves it as it is.
    distanceEndless = std::abs(marks[0]->Position().x - marks[1]->Position().x);
    if (GameConfig::Instance) distanceEndless *= std::max(1.f, GameConfig::ratio);
    buttoncontrol[kLeft]->SetActive(false);
    buttoncontrol[kRight]->SetActive(false);
    // The wall gets its starting point before it is switched on.
    death->GetStartCheckPoint(checkPoint - Vec2{distanceEndless, 0});
    death->SetActive(true);
}

void GameController::Change() {
    uiController->ResetCamera();
    PlaySound(&SoundManager::EffectSpawnPlayer);
    ObjectPoolerManager::Instance->effectSpawnPooler->Spawn(checkPoint);
    StartRoutine(BeginPlay());
}

Routine GameController::BeginPlay() {
    co_await Wait::Seconds(1);
    player->SetActive(true);
    co_await Wait::Seconds(0.5f);
    // An endless run begins when its wall has arrived.
    if (!endless) {
        // Assigned directly, so only the state and the controls change here; tweens, time scale
        // and sound effects are left alone.
        state = State::play;
        uiController->SetEnabled(true);
    }
    if (shadow) PlayerPlatformerController::instance->ShadowShow();
    // LoadingGameplay showed the banner in place of the enemies, which appear only now, 1.5 s
    // after Change.
    if (boss) enemyLevel->SetActive(true);
}

// The state is changed together with what depends on it. Pausing stops the registered tweens, game
// time and sound effects, and play starts all three again. Entering over sets the ended flag,
// which is not tested here: a direct call can still bring an ended level back into play, while
// SwitchUnlessEnded cannot.
void GameController::SwitchState(State get) {
    state = get;
    switch (get) {
        case State::wait: Time::SetScale(1); break;
        case State::play:
            uiController->SetEnabled(true);
            TweenPlay();
            Time::SetScale(1);
            if (SoundManager::instance) SoundManager::instance->UnPauseSoundEffect();
            break;
        case State::pause:
            uiController->SetEnabled(false);
            TweenPause();
            Time::SetScale(0);
            if (SoundManager::instance) SoundManager::instance->PauseSoundEffect();
            break;
        case State::over:
            uiController->SetEnabled(false);
            ended = true;
            break;
    }
}

void GameController::SwitchUnlessEnded(State get) {
    if (!ended) SwitchState(get);
}

void GameController::SetTweensScale(float scale) const {
    for (const Tween& tween : tweens) tween.SetTimeScale(scale);
}

void GameController::SavePosition() {
    const SoDataControl& layout = SoDataControl::Shared();
    buttoncontrol[kLeft]->SetAnchoredPosition(layout.btnleft);
    buttoncontrol[kRight]->SetAnchoredPosition(layout.btnright);
    buttoncontrol[kJump]->SetAnchoredPosition(layout.btnjump);
    buttoncontrol[kAttack]->SetAnchoredPosition(layout.btnattack);
}

void GameController::addGold(int get) {
    WiggleGold();
    DataPlayer::coin += get;
    goldCollect += get;
    ShowGold();
    // In the tutorial, or in a scene on its own, the coins are counted and shown, but this call
    // neither saves them nor credits the achievement.
    if (!GameConfig::Instance || tutorial) return;
    RaiseAchievement(Species::CollectCoin, get);
    DataPlayer::Set(DataPlayer::Species::coin);
}

// Unlike addGold, this saves in every case and leaves goldCollect alone, so coins from the shop do
// not count as collected in the level.
void GameController::BuyGold(int get) {
    DataPlayer::coin += get;
    DataPlayer::Set(DataPlayer::Species::coin);
    ShowGold();
}

void GameController::addStar() {
    if (star >= kStars) return;
    // The count reaches kStars only once, because further stars are turned away above, so the
    // tutorial is not ended twice from here.
    if (++star == kStars && tutorial) EndTut();
    // Lights are counted from 0: the first star makes the count 1 and lights number 0.
    LightStar(star - 1);
}
