// Who waits at the end of each world.
#pragma once

#include <array>
#include <string_view>

#include "core/Theme.h"

struct BossLook {
    std::string_view title;
    std::string_view rig;  ///< Each is in an atlas of its own. All have "idle" and "taunt".
    std::string_view portrait;
    std::string_view lair;  ///< The picture at the back of his arena.
};

constexpr BossLook BossOf(Theme theme) {
    constexpr std::array<BossLook, 5> kBosses{{
        {"Baron Bantam", "bosses/rooster", "bosses/portraits/rooster", "rooster/lair/lair"},
        {"Frostfang", "bosses/wolf", "bosses/portraits/wolf", "wolf/lair/lair"},
        {"Boulderpaw", "bosses/bear", "bosses/portraits/bear", "bear/lair/lair"},
        {"Tumbletusk", "bosses/boar", "bosses/portraits/boar", "boar/lair/lair"},
        {"King Sirocco", "bosses/pharaoh", "bosses/portraits/pharaoh", "pharaoh/lair/lair"},
    }};
    return kBosses[size_t(theme)];
}
