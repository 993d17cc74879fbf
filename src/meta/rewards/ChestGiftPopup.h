// The reward box of a map's chest.
#pragma once

#include "core/config/GameConfig.h"
#include "meta/rewards/ChestData.h"
#include "meta/rewards/RewardBox.h"

// Turns a chest's gifts into rewards and lays them out before the box is switched on.
class ChestGiftPopup : public RewardBox {
public:
    ChestGiftPopup() : RewardBox("CLICK_BUTTON_X2_REWARD_CHEST", "CHEST_X2_REWARD_COMPLETED") {
        timer = 0.3f;
    }

    /// Shows the contents and grants them.
    void ShowPopUp(const ChestData& get) {
        std::vector<Reward> rewards;
        for (const auto& [species, count] : get.gifts) {
            // Every species other than COIN is shown and granted as boomerangs.
            const bool coins = species == ChestData::Species::COIN;
            rewards.push_back({coins ? SpeciesReward::Coins : SpeciesReward::Boomerang, count});
        }
        Fill(std::move(rewards));
        // Open reads this scale, so it is set before SetActive. A ratio of 0.8 gives 0.8, and 1.3
        // is held at 1.
        openScale = std::min(1.f, GameConfig::ratio);
        SetActive(true);
        GrantContent();
    }
};
