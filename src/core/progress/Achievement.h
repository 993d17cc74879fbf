// An achievement: a ladder of missions, and how far the player has climbed it.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

enum class Species {
    CollectCoin,
    KillMushroomCap,
    KillInsectBorrow,
    KillPlant,
    KillFrog,
    KillMonkey,
    KillBoom,
    KillBat,
    KillSpider,
    KillBoss,
    PassLevel,
    CollectStar,
    ShootBoomerang
};

/// These key the stored table.
constexpr std::array<std::string_view, 13> kSpeciesNames{
    "CollectCoin", "KillMushroomCap", "KillInsectBorrow", "KillPlant",  "KillFrog",
    "KillMonkey",  "KillBoom",        "KillBat",          "KillSpider", "KillBoss",
    "PassLevel",   "CollectStar",     "ShootBoomerang"};

constexpr std::string_view NameOf(Species species) {
    return kSpeciesNames[size_t(species)];
}

enum class SpeciesReward { Coins, Boomerang, Alive };

struct AchievementReward {
    std::string name = "Gift";
    SpeciesReward species = SpeciesReward::Coins;
    int count = 0;
};

struct Mission {
    std::string name;
    bool complete = false;  ///< Claimed.
    std::string title;
    int number = 0;  ///< The target for `finish`.
    std::vector<AchievementReward> rewards;
};

struct AchievementInformation {
    Species species = Species::CollectCoin;
    std::vector<Mission> count;  ///< The ladder; never empty.
    int missionComplete = 0;     ///< How many missions have been claimed.
    int finish = 0;              ///< The progress that play raises.

    /// The one to be claimed next; the last one once all are.
    const Mission& CurrentMission() const {
        return count[std::min(size_t(missionComplete), count.size() - 1)];
    }
    bool Done() const { return missionComplete >= int(count.size()); }
    bool Claimable() const { return !Done() && finish >= CurrentMission().number; }
    /// Whether `finish` runs on over the whole ladder; otherwise a claim sets it back to 0.
    bool IsRunningTotal() const {
        return species == Species::PassLevel || species == Species::CollectStar ||
               species == Species::KillBoss;
    }
};

struct Achievement {
    AchievementInformation achievementInformation;
};
