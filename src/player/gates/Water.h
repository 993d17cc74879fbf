// Marks a body of water. It does nothing to the hero: he swims when the wave's mode says so.
#pragma once

#include "engine/scene/Component.h"

class Water : public Component {};
