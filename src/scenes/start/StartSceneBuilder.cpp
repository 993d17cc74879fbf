#include "scenes/start/StartSceneBuilder.h"

void BuildStartScene(GameObject& root, const LaunchSettings& /*settings*/) {
    root.AddChild("Camera");
}

void AddSoundManager(GameObject& root) {
    root.AddChild("SoundManager");
}
