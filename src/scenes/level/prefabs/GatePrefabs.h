// What marks the way through a level: flags, gates and signs.
#pragma once

#include "scenes/level/file/Kind.h"

std::span<const Kind> GateKinds();
