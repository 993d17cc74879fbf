// The enemies that walk on the ground.
#pragma once

#include "scenes/level/file/Kind.h"

std::span<const Kind> WalkerKinds();
