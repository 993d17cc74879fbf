/*
 * Keeps one row for each achievement and deals the sorted records out to them. LoadResource must
 * come first, since Init writes to as many rows as there are records. Rows stay where they are and
 * only their contents change, both on opening and after each claim.
 */
#include "meta/achievements/AchievementPopUp.h"

#include "core/progress/AchievementsDictionary.h"
#include "core/sound/SoundManager.h"

namespace {

using Standing = AchievementObject::Standing;

// Canvas units between rows, and to spare over the whole list.
constexpr float kGap = 10, kMargins = 30;

Standing StandingOf(const Achievement* achievement) {
    const AchievementInformation& record = achievement->achievementInformation;
    if (record.Done()) return Standing::Done;
    return record.Claimable() ? Standing::Claimable : Standing::InProgress;
}

}  // namespace

void AchievementPopUp::LoadResource() {
    listAchievementIsSort = AchievementsDictionary::ListAchievement();
    const auto rows = float(listAchievementIsSort.size());
    // Only missing rows are made, so a repeated call adds none for the same table.
    while (listObjectShow.size() < listAchievementIsSort.size()) {
        GameObject& row = grid->Object().Instantiate("Achievement", achievementObject);
        const float pitch = row.Get<RectTransform>()->size.y + kGap;
        // Centred on the grid: three rows of pitch 110 sit at 110, 0 and -110.
        row.SetLocalPosition({0, pitch * ((rows - 1) / 2 - float(listObjectShow.size()))});
        row.SetActive(true);
        listObjectShow.emplace_back(row.Get<AchievementObject>());
        grid->size.y = pitch * rows + kMargins;
    }
    Init();
}

void AchievementPopUp::Init() {
    // Half its height below the anchor, the grid has its top edge at the top of the view.
    grid->SetAnchoredPosition({0, -grid->size.y / 2});
    std::vector<Achievement*> sorted = listAchievementIsSort;
    // Sorts by the order of `Standing`; being stable, it keeps the table's order within each
    // group.
    std::ranges::stable_sort(sorted, {}, StandingOf);
    for (size_t i = 0; i < sorted.size(); ++i)
        listObjectShow[i]->GetInformation(*sorted[i], StandingOf(sorted[i]));
    // Claimable records sort first, so the front one answers for all.
    notification->SetActive(!sorted.empty() && StandingOf(sorted.front()) == Standing::Claimable);
}

void AchievementPopUp::OnEnable() {
    PlaySound(&SoundManager::ShowPopup);
    Init();
    StartRoutine(DropIn({-70, -30, -60, -40, -50}));
}
