// One row of the achievement list: a kind's current mission, its progress and its rewards.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/rewards/Reward.h"

class AchievementObject : public Component {
public:
    /// In the order of the list, and of `buttons`.
    enum class Standing { Claimable, InProgress, Done };
    static constexpr size_t kSlots = 3;

    Ref<Image> bg, slider, fill;
    Ref<Text> title, ratioFill;
    std::array<RewardIcons, kSlots> rewardIcon;
    std::array<Ref<Text>, kSlots> rewardTexts;
    std::array<Ref<GameObject>, 3> buttons;
    float alpha = 144;  ///< Of a done row, out of 255.

    void GetInformation(Achievement& getAchievement, Standing getButton);
    void ButtonCollect();

private:
    void SetDefault() const;
    void ShowProgress() const;
    /// Of the whole row but its buttons, out of 255.
    void SetColor(float value) const;

    Achievement* achievement = nullptr;  // A record of the table.
};
