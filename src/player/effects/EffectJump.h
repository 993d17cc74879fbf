// The dust of the hero's landing.
#pragma once

#include "player/effects/EffectSkeleton.h"

class EffectJump : public EffectSkeleton {};
