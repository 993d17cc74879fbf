// What the chest of a map holds.
#pragma once

#include <vector>

struct ChestData {
    enum class Species { COIN, BOOMERANG };

    struct ChestGift {
        Species species = Species::COIN;
        int count = 0;
    };

    std::vector<ChestGift> gifts;
};
