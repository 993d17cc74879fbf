/*
 * Turns a wave's rectangles into a grid of cells and answers how the hero may move from one cell
 * to the next. The constructor opens the area and leaves a closed rim; after that AddSolid and
 * AddLift only ever raise what a cell holds, so the order of those calls does not matter. Ticks
 * then reads the grid stride by stride.
 */
#include "findroute/WaveMap.h"

namespace {

constexpr float kHeroHeight = 1.1f, kHeroHalfWidth = 0.3f;
/// Feet rest a little above or below a surface.
constexpr float kSlack = 0.1f;
constexpr int kObstacleTicks = 15, kWaterSlowness = 2;

}  // namespace

WaveMap::WaveMap(const Rect& area, bool water, float reach)
    : origin{std::floor(area.min.x) - 1, std::floor(area.min.y) - 1},
      width(int((area.max.x - origin.x) / kCellSize) + 2),
      height(int((area.max.y - origin.y) / kCellSize) + 2),
      fullLift(int(kFullLift * reach)),
      water(water),
      fillings(CellCount(), Filling::Terrain),
      lifts(CellCount()) {
    ForCellsIn(area.Grown(1), [&](int cell) { fillings[cell] = Filling::Air; });
}

template <class Visit>
void WaveMap::ForCellsIn(const Rect& feet, Visit visit) const {
    const Vec2 centre{0.5f, 0}, low = (feet.min - origin) / kCellSize - centre,
                                high = (feet.max - origin) / kCellSize - centre;
    for (int y = std::max(1, int(std::ceil(low.y))); y < height - 1 && float(y) <= high.y; ++y) {
        for (int x = std::max(1, int(std::ceil(low.x))); x < width - 1 && float(x) <= high.x; ++x)
            visit(y * width + x);
    }
}

void WaveMap::AddSolid(const Rect& bounds, Filling filling) {
    // The larger filling wins, so an obstacle never softens terrain. A block from 0 to 1 closes
    // the rows at -1, -0.5, 0 and 0.5, and only the row at 1 gets lift.
    ForCellsIn({bounds.min - Vec2{0, kHeroHeight - kSlack / 2}, bounds.max - Vec2{0, kSlack}},
               [&](int cell) { fillings[cell] = std::max(fillings[cell], filling); });
    ForCellsIn({{bounds.min.x, bounds.max.y - kCellSize + kSlack}, bounds.max + Vec2{0, kCellSize - kSlack}},
               [&](int cell) { lifts[cell] = uint8_t(fullLift); });
}

void WaveMap::AddLift(Vec2 feet, int lift) {
    uint8_t& known = lifts[CellAt(feet)];
    known = std::max(known, uint8_t(std::min(lift, fullLift)));
}

int WaveMap::CellAt(Vec2 feet) const {
    // The slack raises feet that sank a little: with the origin at -1, feet at 0.95 give 4.1 and
    // so row 4, which lies at 1, and not row 3.
    const Vec2 at = (feet + Vec2{0, kSlack} - origin) / kCellSize;
    return std::clamp(int(at.y), 1, height - 2) * width + std::clamp(int(at.x), 1, width - 2);
}

Vec2 WaveMap::FeetIn(int cell) const {
    const int row = cell / width, column = cell % width;
    return origin + Vec2{float(column) + 0.5f, float(row)} * kCellSize;
}

std::vector<int> WaveMap::CellsTouching(const Rect& bounds) const {
    std::vector<int> cells;
    ForCellsIn({bounds.min - Vec2{kHeroHalfWidth, kHeroHeight}, bounds.max + Vec2{kHeroHalfWidth, 0}},
               [&](int cell) {
                   if (Open(cell)) cells.push_back(cell);
               });
    return cells;
}

int WaveMap::Ticks(int from, const Stride& stride) const {
    const int to = from + Offset(stride);
    // A diagonal gets past one closed corner but not between two.
    const bool squeezed = !Open(from + stride.dx) && !Open(to - stride.dx);
    if (!Open(to) || squeezed) return -1;
    // A diagonal through water into an obstacle takes 6 * 2 + 15 = 27.
    return stride.ticks * (water ? kWaterSlowness : 1) +
           (fillings[to] == Filling::Obstacle ? kObstacleTicks : 0);
}
