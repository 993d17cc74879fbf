/*
 * Lays chain along the legs of the path and gives the endless tween to the clockwork.
 */
#include "player/platforms/PlatformTween.h"

#include "player/platforms/Chain.h"

void PlatformTween::Start() {
    movePath.ForEachLeg(Position(), Chain::Lay);
    clockwork->Keep(movePath.Forever(*part));
}
