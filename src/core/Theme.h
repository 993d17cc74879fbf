// The five looks that a level can have.
#pragma once

#include <array>
#include <string_view>

/// In playing order, which is also the order of every list of pictures by theme.
enum class Theme { Forest, Snow, Cave, House, Desert };

/// The names of the themes' skins, art folders and level folders.
constexpr std::array<std::string_view, 5> kThemeNames{"forest", "snow", "cave", "house", "desert"};

constexpr std::string_view NameOf(Theme theme) {
    return kThemeNames[size_t(theme)];
}

/// The theme of the level that is being played; the tutorial is in the forest.
Theme CurrentTheme();
