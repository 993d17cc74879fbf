// The three screens that outlive the first scene.
#pragma once

#include "engine/scene/GameObject.h"

void AddSplash(GameObject& root);
void AddLoadingCover(GameObject& root);
void AddVideoOverlay(GameObject& root);
