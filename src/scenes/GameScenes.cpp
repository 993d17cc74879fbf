#include "scenes/GameScenes.h"

#include "engine/Engine.h"
#include "scenes/home/HomeSceneBuilder.h"
#include "scenes/level/GameSceneBuilder.h"
#include "scenes/map/MapSceneBuilder.h"
#include "scenes/start/StartSceneBuilder.h"

void StartGame(const LaunchSettings& settings) {
    Scenes& scenes = Engine::Current().scenes;
    scenes.Register("StartScene", [settings](GameObject& root) { BuildStartScene(root, settings); });
    scenes.Register("HomeScene", BuildHomeScene);
    scenes.Register("MapScene", BuildMapScene);
    scenes.Register("GameScene", [settings](GameObject& root) { BuildGameScene(root, settings.testLevel); });
    scenes.Load(settings.testLevel ? "GameScene" : "StartScene");
}
