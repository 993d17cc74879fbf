// The curves that motion can follow.
#pragma once

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutSine, InCirc, OutBack };

/// Maps progress from 0 to 1 onto the curve, which ends exactly on 0 and 1.
float Eased(Ease ease, float progress);
