// What a place is dressed in: its drawings, and the choices of assets/config/worlds/NAME.toml.
#pragma once

#include <string>
#include <vector>

#include "core/Theme.h"
#include "engine/assets/DataNode.h"
#include "engine/base/Random.h"
#include "engine/render/Picture.h"

/// Pictures to choose from, and how thickly they lie.
struct Assortment {
    int percent = 0;                ///< Of the cells that could take one.
    std::vector<Picture> pictures;  ///< A common one is there several times.

    /// Empty for a cell that gets none.
    Picture Pick(Random& dice) const;
};

class WorldLook {
public:
    /// Under water every theme has the same reef.
    WorldLook(Theme theme, bool water);

    /// `piece` is a path in the place's art folder, as "terrain/block".
    Picture Art(std::string_view piece) const;
    /// The table `key`, whose pieces are groups of `drawing`.
    Assortment Assorted(std::string_view key, std::string_view drawing) const;

    const std::string name;
    const DataNode data;
};

/// Dice that fall the same whenever they are thrown for that cell and purpose.
Random DiceOfCell(int x, int y, int purpose);
