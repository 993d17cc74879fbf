// The map screen's controller: starts its windows, lifts the cover, and fills the page that the pager shows.
#pragma once

#include "meta/achievements/AchievementPopUp.h"
#include "meta/daily/DailyRewardPopUp.h"
#include "meta/map/OnLoading.h"
#include "meta/pager/ScrollSnapRect.h"
#include "meta/prompts/MessagingPopup.h"
#include "meta/spin/SpinPopUp.h"

/// It sits on the pager's object.
class MapManager : public Component, public OnScollSnapRect, public OnLoading {
public:
    /// The places of a page's children.
    enum PagePart { kPicture, kLevels, kChest };

    Ref<GameObject> popupRate, popupSpin;
    Ref<Text> txtStar;
    Ref<DailyRewardPopUp> dailyRewardPopUp;
    Ref<AchievementPopUp> achievement;
    Ref<MessagingPopup> messagingPopup;
    Ref<SpinPopUp> spinPopUp;
    Ref<GameObject> panelInfoStar;

    // These only bounce the top bar's button; `TopMap` opens its panel.
    void OnSettingClick(GameObject& obj) const { Bounce(obj); }
    void OnLeaderBoardClick(GameObject& obj) const { Bounce(obj); }
    void OnAchievementsClick(GameObject& obj) const { Bounce(obj); }
    void OnShopClick(GameObject& obj) const { Bounce(obj); }

    void Spin();
    void OnRate() { popupRate->SetActive(true); }
    void OnInfoStar() { panelInfoStar->SetActive(true); }

    void OnChangePageCompleted(GameObject& obj, bool isPageChanged) override;
    void OnDrag(float difference) override;
    void OnHideCompleted() override { scrollSnapRect->ShowItemLevelPageCurrent(); }

private:
    void Awake() override;
    void OnEnable() override;
    void Arrive();
    Routine OpenCurtains();
    void ChoosePrompt();
    static void Bounce(GameObject& obj);

    Ref<ScrollSnapRect> scrollSnapRect;
};
