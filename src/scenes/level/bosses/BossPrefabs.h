// The five bosses, with the numbers that make each fight harder than the one before.
#pragma once

#include "scenes/level/file/Kind.h"

std::span<const Kind> BossKinds();
