// The theme of a map, as saved progress and analytics name it.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/Theme.h"

/// The values are stored. NONE and SEA have no levels.
enum class TypeMap { NONE, CAVE, DESERT, FOREST, HOUSE, SEA, SNOW };

/// In playing order, like `Theme`.
constexpr std::array kMapOrder{TypeMap::FOREST, TypeMap::SNOW, TypeMap::CAVE, TypeMap::HOUSE,
                               TypeMap::DESERT};

/// "FOREST".
constexpr std::string_view NameOf(TypeMap typeMap) {
    constexpr std::array<std::string_view, 7> kNames{"NONE",  "CAVE", "DESERT", "FOREST",
                                                     "HOUSE", "SEA",  "SNOW"};
    return kNames[size_t(typeMap)];
}

constexpr TypeMap MapOf(Theme theme) {
    return kMapOrder[size_t(theme)];
}

constexpr std::optional<Theme> ThemeOf(TypeMap typeMap) {
    for (size_t place = 0; place < kMapOrder.size(); ++place) {
        if (kMapOrder[place] == typeMap) return Theme(place);
    }
    return std::nullopt;
}
