// The end of the tutorial, which comes with the first visit to the map.
#pragma once

#include "core/progress/DataPlayer.h"

/// From here on wins are saved. False when they were already.
inline bool EndTutorialPhase() {
    constexpr int kMapVisited = 2;
    if (DataPlayer::tutorial >= kMapVisited) return false;
    DataPlayer::tutorial = kMapVisited;
    DataPlayer::Set(DataPlayer::Species::tutorial);
    return true;
}
