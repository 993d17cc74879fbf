// One day of the reward calendar.
#pragma once

#include "core/config/ConfigRecords.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "meta/rewards/Reward.h"

class RewardObject : public Component {
public:
    Ref<Text> value;
    Ref<GameObject> collected, collect;  ///< The marks of a claimed day and of the day to claim.
    RewardIcons icon;

    void Get(const DailyReward& reward) const;
    /// Marks it claimed.
    void Active() const;
    /// Marks it claimable.
    void Can();

private:
    void OnDisable() override;

    Tween pulse;
};
