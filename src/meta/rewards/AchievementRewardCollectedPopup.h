// The reward box of a claimed mission.
#pragma once

#include "meta/rewards/RewardBox.h"

class AchievementRewardCollectedPopup : public RewardBox {
public:
    AchievementRewardCollectedPopup()
        : RewardBox("CLICK_BUTTON_X2_REWARD_ACHIEVEMENT", "ACHIEVEMENT_X2_REWARD_COMPLETED") {}

    /// Grants the mission's rewards and shows them.
    void Get(const Mission& mission) {
        std::vector<Reward> rewards;
        rewards.reserve(mission.rewards.size());
        for (const AchievementReward& each : mission.rewards) rewards.push_back({each.species, each.count});
        Fill(std::move(rewards));
        GrantContent();
        SetActive(true);
    }
};
