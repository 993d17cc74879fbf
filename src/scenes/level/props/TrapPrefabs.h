// The traps and the crusher.
#pragma once

#include "scenes/level/file/Kind.h"

std::span<const Kind> TrapKinds();
