// The land enemies that do not walk: they crawl, hop, hang, fly or live in a pipe.
#pragma once

#include "scenes/level/file/Kind.h"

std::span<const Kind> CreatureKinds();
