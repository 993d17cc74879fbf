/*
 * Registers a builder for each of the four scenes under its name, then loads the level scene for a
 * test level and the start scene otherwise.
 */
#include "scenes/GameScenes.h"

#include "core/DataString.h"
#include "core/config/GameConfig.h"
#include "engine/Engine.h"
#include "scenes/home/HomeSceneBuilder.h"
#include "scenes/level/GameSceneBuilder.h"
#include "scenes/map/MapSceneBuilder.h"
#include "scenes/start/StartSceneBuilder.h"

namespace {
constexpr char kStartScene[] = "StartScene";
}

void StartGame(const LaunchSettings& settings) {
    GameConfig::ResetStatics();
    Scenes& scenes = Engine::Current().scenes;
    // The settings are captured by value, because the builder runs after this call has returned.
    scenes.Register(kStartScene, [settings](GameObject& root) { BuildStartScene(root, settings); });
    scenes.Register(DataString::HOME_SCENE, BuildHomeScene);
    scenes.Register(DataString::MAP_SCENE, BuildMapScene);
    scenes.Register(DataString::GAME_SCENE,
                    [settings](GameObject& root) { BuildGameScene(root, settings.testLevel); });
    scenes.Load(settings.testLevel ? DataString::GAME_SCENE : kStartScene);
}
