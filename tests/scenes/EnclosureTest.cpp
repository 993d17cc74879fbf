/*
 * Checks MarkEnclosed against a terrain drawn as text, where one picture is both the input and the
 * expected answer. The `:` marks are hidden from the code under test, then its result is drawn
 * back with the same signs and compared with the picture.
 */
#include "scenes/level/look/Enclosure.h"

#include <gmock/gmock.h>

namespace {

TEST(EnclosureTest, FindsTunnelsAndBurrowsButNotTheShadeOfLedges) {
    // `:` is enclosed. From the left: an island, a bough, a tunnel with a pit and a shaft, a burrow.
    const std::vector<std::string> rows{"...........................................",  //
                                        ".####.............########::###............",  //
                                        ".####..########...########::###.....######.",  //
                                        "..................:::::::::::::.....######.",  //
                                        "..................:::::::::::::.....:::###.",  //
                                        "#####################::####################"};
    TerrainGrid grid(int(rows[0].size()), int(rows.size()));
    // The last string is the grid's row 0: with six strings, y = 0 reads rows[5] and y = 5 reads
    // rows[0]. The picture may be const, to be read, or not, to be overwritten.
    const auto forEachCell = [&](auto& picture, auto visit) {
        for (int y = 0; y < grid.Height(); ++y) {
            for (int x = 0; x < grid.Width(); ++x)
                visit(x, y, picture[rows.size() - 1 - size_t(y)][size_t(x)]);
        }
    };
    forEachCell(rows, [&](int x, int y, char sign) {
        // Whatever the level places makes no difference.
        grid.Set(x, y, sign == '#' ? TerrainGrid::Cell::Ground : TerrainGrid::Cell::Occupied);
    });
    const TerrainGrid caves = MarkEnclosed(grid);
    std::vector<std::string> found = rows;
    forEachCell(found, [&](int x, int y, char& sign) {
        sign = caves.Solid(x, y) ? '#' : caves.Occupied(x, y) ? ':' : '.';
    });
    EXPECT_EQ(found, rows);
}

}  // namespace
