// Who waits at the end of each world.
#pragma once

#include <array>
#include <string_view>

#include "core/Theme.h"

struct BossLook {
    std::string_view title;
    std::string_view rig;  ///< Each is in an atlas of its own. All have "idle" and "taunt".
    std::string_view portrait;
};

constexpr BossLook BossOf(Theme theme) {
    constexpr std::array<BossLook, 5> kBosses{{
        {"Baron Bantam", "bosses/rooster", "bosses/portraits/rooster"},
        {"Frostfang", "bosses/wolf", "bosses/portraits/wolf"},
        {"Boulderpaw", "bosses/bear", "bosses/portraits/bear"},
        {"Tumbletusk", "bosses/boar", "bosses/portraits/boar"},
        {"King Sirocco", "bosses/pharaoh", "bosses/portraits/pharaoh"},
    }};
    return kBosses[size_t(theme)];
}
