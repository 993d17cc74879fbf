// The seven platforms, the chains they run on, and the spring, the seesaw and the spinner.
#pragma once

#include "scenes/level/file/Kind.h"

std::span<const Kind> PlatformKinds();
/// The template of the chain pool.
void BuildChain(GameObject& object);
