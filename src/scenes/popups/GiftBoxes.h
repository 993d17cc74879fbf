// Builds the windows in which a gift box opens. Each is added to the canvas switched off.
#pragma once

#include "meta/rewards/AchievementRewardCollectedPopup.h"
#include "meta/rewards/ChestGiftPopup.h"
#include "meta/rewards/PopupCollectedReward.h"
#include "meta/rewards/SpinGiftPopUp.h"

/// Where a plain box shows its one prize.
struct PrizeView {
    RewardIcons icons;
    Text& amount;
};

/// Fills a furnished window with the box and its OK button.
PrizeView BuildPlainBox(GiftBox& box, std::string title);

PopupCollectedReward& BuildDailyBox(GameObject& canvas);
SpinGiftPopUp& BuildSpinBox(GameObject& canvas);
AchievementRewardCollectedPopup& BuildAchievementBox(GameObject& canvas);
ChestGiftPopup& BuildChestBox(GameObject& canvas);
