#include "scenes/level/GameSceneBuilder.h"

void BuildGameScene(GameObject& root, const std::optional<TestLevel>& /*testLevel*/) {
    root.AddChild("Camera");
}
