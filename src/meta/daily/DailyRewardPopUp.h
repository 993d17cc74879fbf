// The reward calendar: the next gift of the table on each new day of the device's clock, until none is left.
#pragma once

#include "meta/daily/RewardObject.h"
#include "meta/rewards/PopupCollectedReward.h"

/// Switching it on opens it.
class DailyRewardPopUp : public Popup {
public:
    Ref<PopupCollectedReward> popupCollect;
    Ref<GameObject> buttonOn, buttonOff;  ///< The claim button, and its spent twin.
    std::vector<Ref<RewardObject>> listRewardObjects;
    Ref<GameObject> notification;  ///< The badge on the map's button.

    /// As the map opens: fills the days, lights the badge, and a little later may open the window.
    void Initialize();
    void Reward();
    void Exit() { StartRoutine(Leave()); }

private:
    void OnEnable() override;
    void Notification();
    void ShowPopup() { SetActive(true); }
    /// What follows the calendar: the end of the tutorial phase, or perhaps the wheel.
    static void ShowShop();

    void ShowRewards();
    void FisrtClaim() { Offer(0); }
    void NoneClaim();
    void Claimed();
    void FullClaimed();
    void Offer(int day);
    void MarkClaimed(int days) const;
    void SetCollected(bool taken);
    Routine Leave();

    bool collected = false;  // Nothing can be claimed now.
    int poolLength = 0;      // The days that the calendar has.
};
