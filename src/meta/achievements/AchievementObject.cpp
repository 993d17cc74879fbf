/*
 * Fills one row from an achievement's record and claims its reward. GetInformation clears the row,
 * keeps a pointer to the record and fills in what the current mission needs. ButtonCollect works
 * through that pointer, so GetInformation must have run first and the record must outlive its use
 * here. A claim ends by having the popup fill all rows again.
 */
#include "meta/achievements/AchievementObject.h"

#include <fmt/format.h>

#include "core/progress/AchievementsDictionary.h"
#include "meta/achievements/AchievementPopUp.h"
#include "services/analytics/ProjectFirebase.h"

namespace {

constexpr float kOpaque = 255;

/// How many steps before the target the bar shows. Levels and bosses count on over the whole ladder.
int BarLength(const AchievementInformation& record) {
    // A level mission with target 20 and 17 passed shows 5 + 17 - 20, so "2/5".
    constexpr int kLevelsInAMission = 5;
    switch (record.species) {
        case Species::PassLevel: return kLevelsInAMission;
        case Species::KillBoss: return 1;
        // At least 1, because ShowProgress divides by the length.
        default: return std::max(record.CurrentMission().number, 1);
    }
}

}  // namespace

void AchievementObject::GetInformation(Achievement& getAchievement, Standing getButton) {
    // Rows are reused for other kinds, so the last one's icons, figures, button and fading must go
    // first.
    SetDefault();
    achievement = &getAchievement;
    const Mission& mission = achievement->achievementInformation.CurrentMission();
    title->text = mission.title;
    ShowProgress();
    for (size_t i = 0; i < std::min(mission.rewards.size(), kSlots); ++i) {
        const Reward reward{mission.rewards[i].species, mission.rewards[i].count};
        // A kind without an icon leaves its slot blank, as SetDefault made it.
        if (size_t(reward.kind) >= rewardIcon[i].size()) continue;
        rewardIcon[i].ShowOnly(reward.kind);
        rewardTexts[i]->text = reward.Figure();
    }
    // The fading covers the reward icons and figures too, but no button.
    if (getButton == Standing::Done) SetColor(alpha);
    buttons[size_t(getButton)]->SetActive(true);
}

void AchievementObject::ShowProgress() const {
    const AchievementInformation& record = achievement->achievementInformation;
    const int64_t length = BarLength(record);
    // Clamped at both ends: a count far below the target shows an empty bar, and one beyond it a
    // full bar.
    const int64_t reached =
        std::clamp<int64_t>(length + record.finish - record.CurrentMission().number, 0, length);
    ratioFill->text = fmt::format("{}/{}", reached, length);
    fill->fillAmount = float(reached) / float(length);
}

void AchievementObject::SetDefault() const {
    SetColor(kOpaque);
    for (size_t i = 0; i < kSlots; ++i) {
        rewardTexts[i]->text.clear();
        for (const Ref<GameObject>& icon : rewardIcon[i]) icon->SetActive(false);
    }
    for (const Ref<GameObject>& button : buttons) button->SetActive(false);
}

void AchievementObject::SetColor(float value) const {
    const float share = value / kOpaque;
    bg->color.a = title->color.a = slider->color.a = ratioFill->color.a = fill->color.a = share;
    for (size_t i = 0; i < kSlots; ++i) {
        rewardTexts[i]->color.a = share;
        for (const Ref<GameObject>& icon : rewardIcon[i]) icon->Get<Image>()->color.a = share;
    }
}

void AchievementObject::ButtonCollect() {
    AchievementInformation& record = achievement->achievementInformation;
    // A tap that comes when nothing is ready, such as a second one after the claim, ends here.
    if (!record.Claimable()) return;
    // The index is taken before the step, so `mission` is the one being claimed while the record
    // already stands at the next.
    Mission& mission = record.count[size_t(record.missionComplete++)];
    mission.complete = true;
    // Kinds that count afresh for each mission start again from zero. A running total keeps its
    // count, and so does a finished record.
    if (!record.Done() && !record.IsRunningTotal()) record.finish = 0;
    // Stored first: the grant goes to disk at once, and must not be there without its claim.
    AchievementsDictionary::SaveData();
    AchievementPopUp::instance->achievementRewardCollectedPopup->Get(mission);
    // The new sorting may give this row another kind, so `achievement` may have changed
    // afterwards.
    AchievementPopUp::instance->Init();
    SendLogEvent("CLAIM_QUEST");
}
