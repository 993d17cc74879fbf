// The window of a lost level, with a video for a consolation gift.
#pragma once

#include "engine/rig/Rig.h"
#include "meta/rewards/Reward.h"
#include "popups/result/ResultPopup.h"

struct PercentAds;

class PopupLose : public ResultPopup {
public:
    std::array<Ref<GameObject>, 2> listButton;  ///< Menu, Replay.
    Ref<Rig> skeletonDisplay;                   ///< The boss, who gloats on his tab.
    Animation animation, idle;
    int coin = 0, boomerang = 0, alive = 0;  ///< The gift is one of these.
    RewardIcons iconBonus;
    Ref<GameObject> giftPopUp;

    /// Before it is switched on; not for a boss level.
    void Info(int getstar, int getcoin);

    void ButtonVideoX2();
    void ButtonMainMenu();
    void ButtonRestart();

private:
    void OnEnable() override { StartRoutine(Show()); }
    Routine Show();
    Routine Anim() const;
    Routine ShowButton();
    Routine EffectVideo() const;
    void GiveGift();
    void Leave(int PercentAds::*chance, void (*load)());
};
