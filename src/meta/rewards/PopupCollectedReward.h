// The reward box of a daily claim.
#pragma once

#include "core/config/ConfigRecords.h"
#include "meta/rewards/RewardBox.h"

class PopupCollectedReward : public RewardBox {
public:
    PopupCollectedReward() : RewardBox({}, "DAILY_X2_REWARD_COMPLETED") {}

    /// Empty for a sort that the game does not know.
    static std::optional<Reward> RewardOf(const DailyReward& day) {
        if (day.sort == "coins") return Reward{SpeciesReward::Coins, day.value};
        if (day.sort == "bumerangs") return Reward{SpeciesReward::Boomerang, day.value};
        if (day.sort == "alives") return Reward{SpeciesReward::Alive, day.value};
        return std::nullopt;
    }

    /// Fills the box and grants the reward; the caller then switches the box on.
    void Get(const DailyReward& reward) {
        const std::optional<Reward> known = RewardOf(reward);
        Fill(known ? std::vector{*known} : std::vector<Reward>{});
        GrantContent();
    }
};
