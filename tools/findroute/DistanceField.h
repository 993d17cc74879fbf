// About how many ticks it takes to reach one goal, from every cell of a wave and with every amount of lift.
#pragma once

#include "findroute/WaveMap.h"

class DistanceField {
public:
    /// Terrain shuts the goal off.
    static constexpr int kUnreachable = 1'000'000;
    /// What a cell flown without lift counts as. The map knows nothing of bouncing off enemies, so such a way
    /// is dear, not impossible.
    static constexpr int kUnexplainedTicks = 200;

    enum class Ways { Any, Explained };

    DistanceField(const WaveMap& map, const Rect& goal, Ways ways = Ways::Any);

    int From(int cell, int lift) const { return ticks[size_t(cell) * kLifts + lift]; }
    /// From where the hero is on touching `place`.
    int From(const Rect& place) const;
    /// Where the best way leads within that many strides, in cells.
    Vec2 Heading(int cell, int lift, int strides) const;

private:
    static constexpr int kLifts = WaveMap::kFullLift + 1;

    const WaveMap& map;
    std::vector<int> ticks;
};
