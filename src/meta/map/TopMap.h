// The map's top bar. Each panel opens itself when it is switched on.
#pragma once

#include "core/flow/Singleton.h"

class TopMap : public Singleton<TopMap> {
public:
    Ref<GameObject> panelSetting, panelDailyRewards, panelShop, panelAchievements, panelInfoStar;

    void OnSettingClick() { panelSetting->SetActive(true); }
    void OnDailyRewardClick() { panelDailyRewards->SetActive(true); }
    void OnAchievementsClick() { panelAchievements->SetActive(true); }
    void OnShopClick() { panelShop->SetActive(true); }
    void OnShowInfoStar() { panelInfoStar->SetActive(true); }

    void InitInAwake() override {}

private:
    // Its panels go with the scene.
    bool OutlivesScene() const override { return false; }
};
