// Puts the home screen together.
#pragma once

#include "engine/scene/GameObject.h"

void BuildHomeScene(GameObject& root);
