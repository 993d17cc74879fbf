// Which level the level scene plays.
#pragma once

#include <string>

#include "core/Theme.h"

struct LevelId {
    static constexpr int kPerMap = 10;

    /// 1 to 50, counted through the maps.
    int Global() const { return int(theme) * kPerMap + number; }
    /// The name of its theme's child under the scene's three containers: "Forest", "Tutorial".
    std::string ContainerName() const;

    Theme theme = Theme::Forest;
    int number = 1;  ///< Inside its map.
    bool tutorial = false;
};

/// The tutorial until that is over, then the selected level; for a level scene on its own, the test level.
LevelId ChosenLevel();
