// Puts the level scene together: the selected level, or the test level when there is one.
#pragma once

#include "engine/scene/GameObject.h"
#include "scenes/GameScenes.h"

void BuildGameScene(GameObject& root, const std::optional<TestLevel>& testLevel);
