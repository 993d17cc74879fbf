#include "scenes/level/look/Enclosure.h"

#include <utility>

namespace {

/// Anything thinner is a ledge or a bough, with the sky behind it.
constexpr int kThinnestRoof = 2;
/// Under a roof that is higher than this and has sky above it, one is out of doors.
constexpr int kHighestRoom = 9;
/// A shorter stretch, with both ends open or with one, is only the shade of an overhang.
constexpr int kShortestTunnel = 8, kShortestBurrow = 3;
/// A pit or a shaft up to this wide does not break a tunnel in two.
constexpr int kWidestCrack = 4;

class Surveyor {
public:
    explicit Surveyor(const TerrainGrid& source) : grid(source.Width(), source.Height()) {
        for (int y = 0; y < grid.Height(); ++y) {
            for (int x = 0; x < grid.Width(); ++x) {
                if (source.Solid(x, y)) grid.Set(x, y, Cell::Ground);
            }
        }
    }

    TerrainGrid Survey() {
        ForEachRun(kUp, [&](Run run) {
            if (Roofed(run)) Enclose(run, kUp);
        });
        FillCracks();
        Recast(Cell::Occupied, Cell::Empty, [&](const Region& region) { return Overhang(region); });
        // What the sky no longer reaches is a hall, however high.
        Recast(Cell::Empty, Cell::Occupied, [&](const Region& region) {
            return std::ranges::none_of(region, [&](Step cell) { return cell.y == grid.Height() - 1; });
        });
        return grid;
    }

private:
    struct Step {
        int x, y;
    };
    /// Cells in a line, from (x, y) on.
    struct Run {
        int x, y, length;
    };
    using Cell = TerrainGrid::Cell;
    using Region = std::vector<Step>;
    static constexpr Step kRight{1, 0}, kUp{0, 1};

    bool Open(int x, int y) const { return !grid.Solid(x, y) && !grid.Occupied(x, y); }
    bool Within(int x, int y) const { return x >= 0 && y >= 0 && x < grid.Width() && y < grid.Height(); }

    /// Visits every unbroken line of open cells.
    template <class Visit>
    void ForEachRun(Step step, Visit visit) {
        for (int y = 0; y < grid.Height(); ++y) {
            for (int x = 0; x < grid.Width(); ++x) {
                if (!Open(x, y) || (Within(x - step.x, y - step.y) && Open(x - step.x, y - step.y))) continue;
                int length = 1;
                while (Within(x + length * step.x, y + length * step.y) &&
                       Open(x + length * step.x, y + length * step.y))
                    ++length;
                visit(Run{x, y, length});
            }
        }
    }

    void Enclose(Run run, Step step) {
        for (int i = 0; i < run.length; ++i) grid.Set(run.x + i * step.x, run.y + i * step.y, Cell::Occupied);
    }

    bool Roofed(Run run) const {
        const int ceiling = run.y + run.length;
        int above = ceiling;
        while (above < grid.Height() && grid.Solid(run.x, above)) ++above;
        if (above == ceiling) return false;
        const bool underground = above == grid.Height();
        return underground || (run.y > 0 && run.length <= kHighestRoom && above - ceiling >= kThinnestRoof);
    }

    /// Changes each connected region of `from` cells that is `chosen`.
    template <class Chosen>
    void Recast(Cell from, Cell to, Chosen chosen) {
        TerrainGrid unseen = grid;
        for (int y = 0; y < grid.Height(); ++y) {
            for (int x = 0; x < grid.Width(); ++x) {
                Region region;
                const auto reach = [&](int column, int row) {
                    if (!Within(column, row) || unseen.Solid(column, row) ||
                        unseen.Occupied(column, row) != (from == Cell::Occupied))
                        return;
                    unseen.Set(column, row, Cell::Ground);
                    region.push_back({column, row});
                };
                reach(x, y);
                for (size_t i = 0; i < region.size(); ++i) {
                    const Step cell = region[i];
                    for (const int side : {-1, 1}) {
                        reach(cell.x + side, cell.y);
                        reach(cell.x, cell.y + side);
                    }
                }
                if (region.empty() || !chosen(region)) continue;
                for (const Step cell : region) grid.Set(cell.x, cell.y, to);
            }
        }
    }

    bool Overhang(const Region& cells) const {
        const auto [left, right] = std::ranges::minmax(cells, {}, &Step::x);
        const auto openTo = [&](int side) {
            return std::ranges::any_of(cells, [&](Step cell) { return Open(cell.x + side, cell.y); });
        };
        const int width = right.x - left.x + 1;
        return width < kShortestBurrow || (width < kShortestTunnel && openTo(-1) && openTo(1));
    }

    void FillCracks() {
        for (bool grown = true; std::exchange(grown, false);) {
            for (const Step step : {kRight, kUp}) {
                ForEachRun(step, [&](Run run) {
                    if (run.length > kWidestCrack || !Gap(run, step)) return;
                    Enclose(run, step);
                    grown = true;
                });
            }
        }
    }

    /// Whether the run is shut in at both ends, and has the cave at one of them or is a shaft up from it.
    bool Gap(Run run, Step step) const {
        const Step before{run.x - step.x, run.y - step.y};
        const Step after{run.x + run.length * step.x, run.y + run.length * step.y};
        if (Open(before.x, before.y) || Open(after.x, after.y)) return false;
        const bool shaft = step.x > 0 && grid.Occupied(run.x, run.y - 1);
        return shaft || grid.Occupied(before.x, before.y) || grid.Occupied(after.x, after.y);
    }

    TerrainGrid grid;
};

}  // namespace

TerrainGrid MarkEnclosed(const TerrainGrid& grid) {
    return Surveyor(grid).Survey();
}
