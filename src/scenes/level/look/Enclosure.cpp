#include "scenes/level/look/Enclosure.h"

#include <utility>

namespace {

/// Anything thinner is a ledge or a bough, with the sky behind it.
constexpr int kThinnestRoof = 2;
/// Under a roof that is higher than this and has sky above it, one is out of doors.
constexpr int kHighestRoom = 9;
/// A shorter stretch with both ends open is only the shade of an overhang.
constexpr int kShortestTunnel = 7;
/// A pit or a shaft up to this wide does not break a tunnel in two.
constexpr int kWidestCrack = 3;
/// A chamber up to this wide belongs to the cave beside it.
constexpr int kWidestGap = 12;

class Surveyor {
public:
    explicit Surveyor(const TerrainGrid& source) : grid(source.Width(), source.Height()) {
        for (int y = 0; y < grid.Height(); ++y) {
            for (int x = 0; x < grid.Width(); ++x) {
                if (source.Solid(x, y)) grid.Set(x, y, TerrainGrid::Cell::Ground);
            }
        }
    }

    TerrainGrid Survey() {
        ForEachRun(kUp, [&](Run run) {
            if (Roofed(run)) Enclose(run, kUp);
        });
        FillGaps(kWidestCrack);
        DropOverhangs();
        FillGaps(kWidestGap);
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
        for (int i = 0; i < run.length; ++i)
            grid.Set(run.x + i * step.x, run.y + i * step.y, TerrainGrid::Cell::Occupied);
    }

    bool Roofed(Run run) const {
        const int ceiling = run.y + run.length;
        int above = ceiling;
        while (above < grid.Height() && grid.Solid(run.x, above)) ++above;
        if (above == ceiling) return false;
        const bool underground = above == grid.Height();
        return underground || (run.y > 0 && run.length <= kHighestRoom && above - ceiling >= kThinnestRoof);
    }

    /// Unmarks each connected stretch that is short and nowhere walled in.
    void DropOverhangs() {
        TerrainGrid unseen = grid;
        for (int y = 0; y < grid.Height(); ++y) {
            for (int x = 0; x < grid.Width(); ++x) {
                std::vector<Step> cells;
                const auto reach = [&](int column, int row) {
                    if (!Within(column, row) || !unseen.Occupied(column, row)) return;
                    unseen.Set(column, row, TerrainGrid::Cell::Empty);
                    cells.push_back({column, row});
                };
                reach(x, y);
                for (size_t i = 0; i < cells.size(); ++i) {
                    const Step cell = cells[i];
                    for (const int side : {-1, 1}) {
                        reach(cell.x + side, cell.y);
                        reach(cell.x, cell.y + side);
                    }
                }
                if (cells.empty() || !Overhang(cells)) continue;
                for (const Step cell : cells) grid.Set(cell.x, cell.y, TerrainGrid::Cell::Empty);
            }
        }
    }

    bool Overhang(const std::vector<Step>& cells) const {
        const auto [left, right] = std::ranges::minmax(cells, {}, &Step::x);
        const auto openTo = [&](int side) {
            return std::ranges::any_of(cells, [&](Step cell) { return Open(cell.x + side, cell.y); });
        };
        return right.x - left.x + 1 < kShortestTunnel && openTo(-1) && openTo(1);
    }

    void FillGaps(int widest) {
        for (bool grown = true; std::exchange(grown, false);) {
            for (const Step step : {kRight, kUp}) {
                ForEachRun(step, [&](Run run) {
                    if (run.length > widest || !Gap(run, step)) return;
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
        const bool shaft = step.x > 0 && run.length <= kWidestCrack && grid.Occupied(run.x, run.y - 1);
        return shaft || grid.Occupied(before.x, before.y) || grid.Occupied(after.x, after.y);
    }

    TerrainGrid grid;
};

}  // namespace

TerrainGrid MarkEnclosed(const TerrainGrid& grid) {
    return Surveyor(grid).Survey();
}
