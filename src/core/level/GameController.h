// Runs a level: its state, its waves, the respawn point, the timer, and how it ends.
#pragma once

#include <vector>

#include "core/level/ChosenLevel.h"
#include "core/level/LevelHud.h"
#include "engine/camera/CameraShaker.h"
#include "engine/camera/FollowCamera.h"
#include "engine/physics/Layers.h"
#include "engine/tween/Tween.h"

class Background;
class Death;
class GameMode;
class PopupShop;
class UIController;

/// Defined by concern in GameController.cpp, GameControllerWaves.cpp and GameControllerEnd.cpp.
class GameController : public LevelHud {
public:
    enum class State { wait, play, pause, over };
    enum class Mode { NORMAL, BOSS, ENDLESS, WATER };
    enum class ThemeTest { tutorial, forest, snow, cave, house, desert };
    enum ControlButton { kLeft, kRight, kJump, kAttack, kTestJump, kControlButtons };

    static inline Ref<GameController> instance;
    /// The frame time, by which nearly everything in a level moves.
    static inline float deltaTime = 0;
    static inline bool tutorial = false;
    /// These two stay set for the rest of the level.
    static inline bool endless = false, boss = false;
    /// These three hold for the present wave.
    static inline bool shadow = false, countdown = false, inWater = false;
    /// The hero's first move has started the level timer.
    static inline bool firstTouch = false;
    /// A checkpoint or gate has been passed, so the last death offers a continue.
    static inline bool checkPointFinish = false;
    /// What a level scene plays when it runs on its own.
    static inline ThemeTest themeTest = ThemeTest::forest;
    static inline int levelTest = 1;

    // Wired by the scene.
    Ref<UIController> uiController;
    Ref<GameObject> playerOptimize, player, bossBanner, storyStart;
    Ref<Death> death;
    Ref<Background> background;
    Ref<FollowCamera> virtualCamera;
    Ref<CameraShaker> cameraShaker;
    Ref<PopupShop> popupShop;
    Ref<GameObject> panelPause, panelHelp, panelGameover, panelWin, panelRate, panelTutorial;
    std::array<Ref<RectTransform>, kControlButtons> buttoncontrol;
    Ref<GameObject> buttonPause, buttonShop;
    Ref<GameObject> mapLevelInfo, enemyLevelInfo, decorate;  ///< Each holds themes, then levels, then waves.
    Ref<Image> fill;                                         ///< Goes black at a wave change.
    LayerMask mask;

    State state = State::wait;
    int level = 1;  ///< Inside its map.
    int wave = 0;
    Vec2 checkPoint;            ///< Where the hero respawns.
    float distanceEndless = 0;  ///< How far behind that the chasing wall starts.

    /// A level is running, and the hero is in the player's hands.
    static bool Playing() { return instance && instance->state == State::play; }
    void SwitchState(State get);
    /// For the hero and the wall: a level that has been won or lost stays so.
    void SwitchUnlessEnded(State get);
    bool Ended() const { return ended; }
    bool Won() const { return won; }
    int Stars() const { return star; }
    Framing& cameraFraming() const { return virtualCamera->framing; }

    /// Lets the hero appear and play begin.
    void Change();
    void PlayMusic() const;
    /// Puts the touch buttons where the saved layout has them.
    void SavePosition();
    /// The tween stands still whenever the level is paused.
    void AddTween(Tween get) { tweens.push_back(get); }
    void ShakeOnce() const { cameraShaker->ShakeOnce(2, 5, 0.2f, 2); }
    void ShakeMore(float get) const { cameraShaker->ShakeOnce(3, 5, get, 0.5f); }

    /// Coins that were collected in the level.
    void addGold(int get);
    /// Coins that the shop granted or, below 0, took.
    void BuyGold(int get);
    void addStar();

    // Waves, checkpoints and what a respawn resets.
    void GetCheckPoint(Vec2 pos);
    void GetWave(int getWave, const GameObject& getCheckpoint);
    void GameChangeWave();
    void EnemyDead(GameObject& get) { enemyDead.emplace_back(get); }
    void EnemyRemove(GameObject& get);
    void PlatformDead(GameObject& get) { platformDead.emplace_back(get); }
    void PlatformRemove(GameObject& get);
    /// Switches everything registered off and on again, upon which it resets itself.
    void RevivalEnemy();

    // The end of the level.
    void GameWin();
    /// The last life is gone, beyond a checkpoint: offers the one continue.
    void GameFail();
    void GameOver();
    void EndTut();
    void StartCountdown();
    void StopCountdown();
    void ResetCountdownTime();
    void ShowCountdownText() { ShowSeconds(countdownTime); }

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    void SetDefaultObjects() const;
    void LoadInfo();
    void HideLoadingCompleted();
    void LoadingGameplay();
    void PlaceChasingWall();
    Routine BeginPlay();
    void TweenPlay() const { SetTweensScale(1); }
    void TweenPause() const { SetTweensScale(0); }
    void SetTweensScale(float scale) const;

    GameObject& WaveIn(const GameObject& themeContainer) const;
    void LoadLevelMap();
    void SetBackGround() const;
    /// Bounds the camera to the wave, and puts the hero and the camera at the respawn point.
    void EnterWave();
    Routine ChangeWaveBehindBlack();
    void LoadingGameWave();

    void SaveWin() const;
    void HaltHero() const;
    Routine CountDown();

    LevelId chosen;
    Ref<GameObject> mapTheme, enemyTheme, decorateTheme, mapLevel, enemyLevel, decorateLevel;
    Ref<GameMode> gameMode;
    std::vector<Ref<GameObject>> platformDead, enemyDead, reviving;
    std::vector<Tween> tweens;
    RoutineHandle countdownRoutine;
    int countdownTime = 0, maxCountdownTime = 0;
    int goldCollect = 0, star = 0;
    bool watched = false;  // The continue has been offered.
    bool ended = false, won = false;
};
