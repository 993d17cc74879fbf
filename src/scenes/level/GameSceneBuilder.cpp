/*
 * Assembles a level from its LevelFile. The GameController is the hub: the HUD, hero, camera,
 * waves and popups are built around it, and its fields hold what they share. The mode of the first
 * wave decides the extras, which are boss pools and a banner for a boss fight, or a chasing wall
 * for an endless level.
 */
#include "scenes/level/GameSceneBuilder.h"

#include "core/GameLayers.h"
#include "core/backdrop/Background.h"
#include "core/pools/ObjectPoolerManager.h"
#include "engine/camera/Camera.h"
#include "player/traps/Death.h"
#include "scenes/level/HeroBuilder.h"
#include "scenes/level/HudBuilder.h"
#include "scenes/level/WaveBuilder.h"
#include "scenes/level/bosses/FightPrefabs.h"
#include "scenes/level/enemies/MissilePrefabs.h"
#include "scenes/level/enemies/SeaPrefabs.h"
#include "scenes/level/look/Backdrop.h"
#include "scenes/level/prefabs/EffectPrefabs.h"
#include "scenes/level/prefabs/PickupPrefabs.h"
#include "scenes/level/props/ChasingWallBuilder.h"
#include "scenes/level/props/PlatformPrefabs.h"
#include "scenes/popups/LevelPopups.h"
#include "scenes/start/StartSceneBuilder.h"

namespace {

void ChooseTestLevel(const TestLevel& level) {
    // The test themes are the tutorial, then the five.
    const auto theme = std::ranges::find(kThemeNames, level.theme);
    // 0 stands for the tutorial, so the themes are shifted by one: the first of kThemeNames gives
    // 1. A name that is not in the list also gives 0.
    GameController::themeTest =
        GameController::ThemeTest(theme == kThemeNames.end() ? 0 : theme - kThemeNames.begin() + 1);
    GameController::levelTest = level.number;
}

void AddPools(GameObject& root, bool bossFight) {
    auto& pools = root.AddChild("ObjectPoolerManager").Add<ObjectPoolerManager>();
    // The pools are given functions that build an object, not finished objects.
    pools.bumerangPrefab = BuildBumerang;
    pools.coinPrefab = BuildGoldBrick;
    SetEffectTemplates(pools);
    pools.chainPrefab = BuildChain;

    SetLandEnemyTemplates(pools);

    SetSeaEnemyTemplates(pools);

    if (bossFight) SetBossTemplates(pools);
}

void AddCamera(GameObject& root, GameController& controller, GameObject& target, LevelId id) {
    GameObject& camera = root.AddChild("Camera");
    camera.Add<Camera>();
    controller.cameraShaker = camera.Add<CameraShaker>();
    controller.virtualCamera = camera.Add<FollowCamera>();
    // The target is a child of the hero, so he has to be built before the camera.
    controller.virtualCamera->follow = target;
    // Loose upward, so that a single jump hardly moves the picture.
    controller.virtualCamera->framing = {.deadZone = {0, 1.1f}, .damping = {0.5f, 0.6f}, .limit = {5, 2.4f}};
    controller.background = BuildBackdrop(camera, id.theme, id.number);
}

}  // namespace

void BuildGameScene(GameObject& root, const std::optional<TestLevel>& testLevel) {
    if (testLevel) {
        // The choice goes into GameController's statics, and must be there before ChosenLevel is
        // asked for the level.
        ChooseTestLevel(*testLevel);
        // A test level is loaded without passing through the start scene, so the sound manager is
        // added here.
        AddSoundManager(root);
    }
    const LevelId id = ChosenLevel();
    // A file replaces only the level's contents. The id still comes from the theme and number, and
    // goes on to choose the backdrop and the boss banner.
    const LevelFile level =
        LevelFile::Load(testLevel && !testLevel->file.empty() ? testLevel->file : LevelFile::PathOf(id));
    Layers::SetUp();
    // The level must have at least one wave, since the first one speaks for the whole scene.
    const bool bossFight = level.waves[0].mode == GameController::Mode::BOSS;
    AddPools(root, bossFight);

    // Made in the order of their turns: the controller sets the frame time, and the controls steer the hero.
    auto& controller = root.AddChild("GameController").Add<GameController>();
    controller.mask = Layers::kGround;
    BuildHud(root, controller);
    const PlayerPlatformerController& hero = AddHero(root);
    controller.player = hero.Object();
    AddCamera(root, controller, *hero.transformDead, id);

    controller.mapLevelInfo = root.AddChild("Map");
    controller.enemyLevelInfo = root.AddChild("Enemies");
    controller.decorate = root.AddChild("Scenery");
    BuildWaves(controller, level, id);
    if (level.waves[0].mode == GameController::Mode::ENDLESS) {
        // The wall is handed the camera's object, so this has to come after AddCamera.
        controller.death = BuildChasingWall(root, controller.virtualCamera->Object(), level.waves[0]);
    }
    if (bossFight) controller.bossBanner = BuildBossBanner(root, id.theme);
    BuildLevelPopups(root, controller);
}
