/*
 * Pairs a page's buttons with the levels of its theme, in order, and sums the stars on the way.
 */
#include "meta/map/LevelManager.h"

#include "core/kit/Utillib.h"
#include "core/progress/Database.h"
#include "meta/map/ItemLevel.h"
#include "meta/map/ItemMap.h"

void LevelManager::ShowItemLevel() {
    auto& levels = *Database::Instance->GetListItemLevelModel(Object().GetInParents<ItemMap>()->typeMap);
    const auto buttons = Object().Children();
    totalStar = 0;
    // Ten levels of three stars would give 30 - 3 = 27.
    maxStar = int(levels.size()) * ItemLevelModel::kMostStars - NumberStarOffMap;
    // The shorter list sets the end, so surplus buttons or levels are passed over.
    for (size_t i = 0; i < std::min(buttons.size(), levels.size()); ++i) {
        totalStar += std::max(levels[i].numberStar, 0);
        buttons[i]->Get<ItemLevel>()->AnimationShow(levels[i]);
    }
}

void LevelManager::HideAllItemLevel() const {
    Utillib::SetActiveChild(Object(), false);
}
