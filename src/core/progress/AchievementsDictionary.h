// The player's achievements, one record a kind, stored as one text.
#pragma once

#include <vector>

#include "core/progress/Achievement.h"

/// It hands out the records themselves, which stay in place until the next `LoadResource`.
class AchievementsDictionary {
public:
    /// Reads the stored table, or builds it from the catalogue on a first run.
    static void LoadResource();
    static void SaveData();
    static ::Achievement& Achievement(Species get);
    static std::vector<::Achievement*> ListAchievement();
    /// For testing: makes every first mission claimable, without storing.
    static void FinishAllAchievement();

private:
    static inline std::vector<::Achievement> table;
};

/// Adds to a kind's progress and stores it, unless its last target has been reached. It never lowers the
/// progress, and does nothing in a level that runs on its own.
void RaiseAchievement(Species species, int amount = 1);
