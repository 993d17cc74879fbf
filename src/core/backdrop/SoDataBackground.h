// How fast each layer of the backdrop scrolls.
#pragma once

#include <string>
#include <vector>

struct SpeedBackground {
    std::string name;
    float speed = 0;  ///< Widths of the layer's picture for every 500 units that the backdrop moves.
};

struct SoDataBackground {
    /// From assets/config/SoDataBackground.toml.
    static SoDataBackground Load();

    /// Entry i serves layer i of whichever group is on.
    std::vector<SpeedBackground> speedBackground;
};
