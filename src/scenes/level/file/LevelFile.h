// A level file as read and checked, before anything is built from it. docs/levels.md describes the format.
#pragma once

#include <map>
#include <optional>

#include "core/level/GameController.h"
#include "engine/assets/DataNode.h"
#include "scenes/level/TerrainGrid.h"
#include "scenes/level/file/Kind.h"

struct Cell {
    int x = 0, y = 0;
    bool operator==(const Cell&) const = default;
};

/// One sign of a grid, other than terrain, emptiness and the start.
struct Thing {
    const Kind* kind;
    Cell cell;
    int line;                        ///< Of its row in the file.
    std::optional<DataNode> fields;  ///< Its legend entry; a fixed sign has none.
    int points = 0;                  ///< In the entry's lists of offsets.
};

struct WaveFile {
    /// The thing in that cell, or null.
    const Thing* At(Cell cell) const;
    /// How many cells one can go from `cell` in steps of `step` before meeting terrain or a thing that can be
    /// stood on; empty if there is none within `reach`.
    std::optional<int> Clearance(Cell cell, Cell step, int reach) const;

    GameController::Mode mode = GameController::Mode::NORMAL;
    bool shadow = false;
    int countDown = 0;
    TerrainGrid grid;           ///< With headroom added, so that it fills the view on every screen.
    Cell start;                 ///< Lowered onto the ground.
    std::vector<Thing> things;  ///< Column by column, each from the bottom up.
};

struct LevelFile {
    /// Throws `InputError` with the line of the first fault.
    static LevelFile Load(const std::filesystem::path& file);
    /// Where a level of the campaign is.
    static std::filesystem::path PathOf(LevelId level);

    std::string path;
    std::vector<WaveFile> waves;
};
