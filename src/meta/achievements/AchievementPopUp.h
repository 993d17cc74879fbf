// The list of achievements: first those that can be claimed, then those in progress, then the finished.
#pragma once

#include "meta/achievements/AchievementObject.h"
#include "meta/rewards/AchievementRewardCollectedPopup.h"

/// Switching it on opens it.
class AchievementPopUp : public Popup {
public:
    static inline Ref<AchievementPopUp> instance;

    Ref<AchievementRewardCollectedPopup> achievementRewardCollectedPopup;
    Ref<RectTransform> grid;       ///< The scrolling content, anchored to the top of its view.
    Prefab achievementObject;      ///< One row, with its rectangle.
    Ref<GameObject> notification;  ///< The badge on the map's button.

    /// As the map opens: makes a row for each kind.
    void LoadResource();
    /// Sorts the kinds into the rows, scrolls to the top and sets the badge.
    void Init();
    void Exit() { StartRoutine(Dismiss(kDip, Fading::AtOnce)); }

private:
    void Awake() override { instance = this; }
    void OnEnable() override;

    std::vector<Achievement*> listAchievementIsSort;  // In the table's order.
    std::vector<Ref<AchievementObject>> listObjectShow;
};
