// Fills a page's level buttons, its children, from the player's progress, and sums their stars.
#pragma once

#include "engine/scene/Component.h"

class LevelManager : public Component {
public:
    /// The boss's level has no stars to find.
    static constexpr int NumberStarOffMap = 3;

    int totalStar = 0, maxStar = 0;

    void ShowItemLevel();
    void HideAllItemLevel() const;
};
