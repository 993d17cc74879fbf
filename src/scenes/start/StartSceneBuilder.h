// Puts the first scene together: the splash, and the managers that outlive it.
#pragma once

#include "engine/scene/GameObject.h"
#include "scenes/GameScenes.h"

void BuildStartScene(GameObject& root, const LaunchSettings& settings);

/// For a level that runs on its own. Does nothing when the game has a sound manager already.
void AddSoundManager(GameObject& root);
