#include "scenes/level/look/Scenery.h"

#include "core/DrawOrder.h"
#include "scenes/level/look/ChunkedMesh.h"
#include "scenes/level/look/WorldLook.h"

namespace {

/// A piece's root is hidden this deep in the ground.
constexpr float kRootDepth = 0.03f;
/// Kept free at both sides of a piece, so that none stands on the very edge of a drop.
constexpr float kElbowRoom = 0.08f;
/// Cells to go before a piece may come again.
constexpr int kRepeatDistance = 4;
constexpr int kFirstPurpose = 10;

/// One pass over the floors or the ceilings.
struct Sowing {
    std::string_view table;
    int groundSide;  ///< -1 where the ground is below the piece, 1 where it is above.
    int order;
};
constexpr Sowing kSowings[]{{"tall", -1, DrawOrder::kScenery - 2},
                            {"hanging", 1, DrawOrder::kScenery - 1},
                            {"low", -1, DrawOrder::kScenery}};

/// Whether a piece rooted in row `y` has free air all over `area` and ground all along its root.
bool Fits(const TerrainGrid& grid, const Rect& area, int y, int groundSide) {
    const int height = int(std::ceil(area.Size().y - 0.25f));
    for (int x = int(std::floor(area.min.x - kElbowRoom)); float(x) < area.max.x + kElbowRoom; ++x) {
        if (!grid.Solid(x, y + groundSide)) return false;
        for (int step = 0; step < std::max(1, height); ++step) {
            if (grid.Solid(x, y - step * groundSide) || grid.Occupied(x, y - step * groundSide)) return false;
        }
    }
    return true;
}

/// Marks the cell of each root as occupied, so that later sowings put nothing on the same spot.
void SowRow(TerrainGrid& grid, const Sowing& sowing, const Assortment& pieces, int y, ChunkedMesh& mesh) {
    const float rootY = sowing.groundSide < 0 ? float(y) - kRootDepth : float(y + 1) + kRootDepth;
    float takenUpTo = -1;
    Picture last;
    for (int x = 0; x < grid.Width(); ++x) {
        if (grid.Solid(x, y) || !grid.Solid(x, y + sowing.groundSide)) continue;
        Random dice = DiceOfCell(x, y, kFirstPurpose + sowing.order);
        const Picture piece = pieces.Pick(dice);
        if (!piece || (piece == last && float(x) < takenUpTo + kRepeatDistance)) continue;

        const Vec2 root{float(x) + dice.Range(0.25f, 0.75f), rootY};
        const float size = dice.Range(0.85f, 1.f);
        const Vec2 scale{dice.Chance(50) ? size : -size, size};
        const Rect area = Affine::From(root, 0, scale / kPixelsPerUnit) * piece->bounds;
        if (area.min.x < takenUpTo || !Fits(grid, area, y, sowing.groundSide)) continue;
        mesh.At(root).Add(piece, root, scale);
        grid.Set(x, y, TerrainGrid::Cell::Occupied);
        takenUpTo = area.max.x;
        last = piece;
    }
}

}  // namespace

void ScatterScenery(GameObject& wave, const TerrainGrid& grid, Theme theme, bool water) {
    const WorldLook look(theme, water);
    TerrainGrid sown = grid;
    for (const Sowing& sowing : kSowings) {
        const Assortment pieces = look.Assorted(sowing.table, "scenery");
        ChunkedMesh mesh(wave, "Scenery", sowing.order);
        for (int y = 0; y < grid.Height(); ++y) SowRow(sown, sowing, pieces, y, mesh);
    }
}
