// The achievement ladders that a new player gets: one file a kind, in the natural order of their names.
#pragma once

#include <vector>

#include "core/progress/Achievement.h"

/// One file of the catalogue.
struct AchievementableObject {
    AchievementInformation achievementInformation;
};

/// Throws `InputError` unless every kind has exactly one ladder.
std::vector<Achievement> LoadAchievementCatalogue();
