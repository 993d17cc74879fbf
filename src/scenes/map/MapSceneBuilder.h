// Puts the map screen together.
#pragma once

#include "engine/scene/GameObject.h"

void BuildMapScene(GameObject& root);
