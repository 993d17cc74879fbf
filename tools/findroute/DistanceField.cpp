/*
 * Works out, for every cell of a wave's map and every amount of lift in hand, how many ticks the
 * goal is away. The constructor fills the whole table once, and the other methods only read it.
 * `Heading` walks the table forward by the same rules of lift and surcharge that the constructor
 * applied backward, so a change to one must be made in the other. The map is needed for as long as
 * the field is used.
 */
#include "findroute/DistanceField.h"

#include <queue>

// Dijkstra's search, backward from the goal. A cell is settled again only for a way that needs less lift.
DistanceField::DistanceField(const WaveMap& map, const Rect& goal, Ways ways)
    : map(map), ticks(size_t(map.CellCount()) * kLifts, kUnreachable) {
    struct Way {
        // The order of these members is the order of the queue: fewest ticks first, and among
        // equals the least lift.
        int ticks, lift, cell;
        auto operator<=>(const Way&) const = default;
    };
    std::priority_queue<Way, std::vector<Way>, std::greater<>> open;
    std::vector<int> leastLift(map.CellCount(), kLifts);
    const auto offer = [&](Way way) {
        // A cell that gives this much lift itself asks for none on arrival.
        if (way.lift <= map.LiftAt(way.cell)) way.lift = 0;
        // The least lift starts at `kLifts`, so this also refuses needs that are too great for the
        // table.
        if (way.lift >= leastLift[way.cell] || way.ticks >= From(way.cell, way.lift)) return;
        ticks[size_t(way.cell) * kLifts + way.lift] = way.ticks;
        open.push(way);
    };

    for (const int cell : map.CellsTouching(goal)) offer({0, 0, cell});
    while (!open.empty()) {
        const Way way = open.top();
        open.pop();
        // A queued way may have been overtaken by one that is quicker and needs no more lift.
        if (way.lift >= leastLift[way.cell]) continue;
        // Whoever has more lift than needed can use the way too. If a cell is settled at lift 5 in
        // 40 ticks and later at lift 2 in 60, lifts 2 to 4 get 60 and the rest keep 40.
        for (int lift = way.lift; lift < leastLift[way.cell]; ++lift)
            ticks[size_t(way.cell) * kLifts + lift] = way.ticks;
        leastLift[way.cell] = way.lift;
        for (const WaveMap::Stride& stride : WaveMap::kStrides) {
            // The search runs backward, but the cost is that of the stride forward, from this cell
            // into the settled one.
            const int from = way.cell - map.Offset(stride);
            const int cost = map.Open(from) ? map.Ticks(from, stride) : -1;
            if (cost < 0) continue;
            offer({way.ticks + cost, way.lift + stride.lift, from});
            if (stride.lift > 0 && ways == Ways::Any)
                offer({way.ticks + cost + kUnexplainedTicks, way.lift, from});
        }
    }
}

int DistanceField::From(const Rect& place) const {
    int least = kUnreachable;
    // Assumes half of the full lift in hand, and gives `kUnreachable` if the place touches no
    // cell.
    for (const int cell : map.CellsTouching(place))
        least = std::min(least, From(cell, WaveMap::kFullLift / 2));
    return least;
}

Vec2 DistanceField::Heading(int cell, int lift, int strides) const {
    Vec2 heading;
    for (; strides > 0 && From(cell, lift) > 0; --strides) {
        lift = std::max(lift, map.LiftAt(cell));
        const WaveMap::Stride* best = nullptr;
        int least = kUnreachable;
        for (const WaveMap::Stride& stride : WaveMap::kStrides) {
            const int cost = map.Ticks(cell, stride);
            if (cost < 0) continue;
            const int left = lift - stride.lift;
            const int total = cost + (left < 0 ? kUnexplainedTicks : 0) +
                              From(cell + map.Offset(stride), std::max(left, 0));
            // Ties go to the earlier stride, and one that leads nowhere is never taken, as its
            // total is not below the starting value.
            if (total >= least) continue;
            least = total;
            best = &stride;
        }
        if (!best) break;
        cell += map.Offset(*best);
        lift = std::max(0, lift - best->lift);
        // The strides are summed and not averaged: two to the right and one up give (2, 1).
        heading += Vec2{float(best->dx), float(best->dy)};
    }
    return heading;
}
