/*
 * Holds the map progress in memory and decides which levels open. InitInAwake reads the newest
 * map's place, which InitMapData relies on when it builds the default progress and lays the stored
 * one over it. After a win SaveMapDataModel raises the stars, opens the next level and stores
 * everything; passing the last level of the newest map also moves `mapPlaying` on. The progress
 * and `mapPlaying` have separate keys, so one can help to repair the other.
 */
#include "core/progress/Database.h"

#include <fmt/format.h>

#include <limits>

#include "core/config/GameConfig.h"
#include "core/config/MapConfig.h"
#include "core/kit/Debug.h"
#include "core/progress/StoredRecord.h"
#include "engine/store/Store.h"

namespace {

// Only ever compared with an index, never added to, so it cannot overflow.
constexpr int kEveryLevel = std::numeric_limits<int>::max();

MapDataModel DefaultProgress() {
    MapDataModel model = MapConfig::Instance().mapDataModel;
    for (ItemMapModel& map : model.itemMapModels) {
        int index = 0;
        // The index comes from the position in the list: the third level gets index 2 and the name
        // "Level_3".
        for (ItemLevelModel& level : map.itemLevelModels) level.Init(level.numberStar, index++, map.typeMap);
    }
    return model;
}

int StoredMapPlaying() {
    // The upper bound is the size itself and not the last place, since 5 of 5 stands for a
    // finished game.
    return std::clamp(Store::GetInt(Database::KEY_SAVE_MAP_PLAYING), 0, int(kMapOrder.size()));
}

}  // namespace

void Database::InitInAwake() {
    mapPlaying = StoredMapPlaying();
}

void Database::InitMapData() {
    // The next line replaces the levels that this points into.
    itemLevelSelected = nullptr;
    mapDataModel = DefaultProgress();
    if (!Store::HasKey(KEY_ITEM_MAPS)) {
        DEBUG::Log(Object().name,
                   fmt::format("mapDataModel.itemMapModels.Length = {}", mapDataModel.itemMapModels.size()));
        // With `mapPlaying` at 0 this opens the first forest level, without which a new player
        // could start nothing.
        ReopenReachedLevels();
        Save();
    }
    StoredRecord stored(KEY_ITEM_MAPS, JsonNode::Names::Exact);
    mapDataModel.ReadFrom(stored);
    if (stored.Damaged()) {
        ReopenReachedLevels();
        Save();
    }
    // Comes after the saves above, so the switches are not stored here. A later Save does write
    // the levels they opened.
    ApplyTestSwitches();
}

void Database::OpenMap(TypeMap typeMap, int setLevelCurrent) {
    for (ItemMapModel& map : mapDataModel.itemMapModels) {
        for (ItemLevelModel& level : map.itemLevelModels) {
            // Levels are only opened and never closed, so overlapping calls do no harm.
            if (map.typeMap == typeMap && level.indexLevel <= setLevelCurrent) level.isOpen = true;
        }
    }
}

std::vector<ItemLevelModel>* Database::GetListItemLevelModel(TypeMap typeMap) {
    ItemMapModel* map = mapDataModel.Find(typeMap);
    return map ? &map->itemLevelModels : nullptr;
}

void Database::SaveMapDataModel(int star, const IsFirstPassLevel& isFirstPassLevel,
                                const AddMoreStar& addMoreStar) {
    if (!itemLevelSelected)
        return DEBUG::LogError(Object().name, "SaveMapDataModel itemLevelSelected = null");
    const int best = itemLevelSelected->numberStar;
    const bool firstWin = best == ItemLevelModel::kNeverWon;
    isFirstPassLevel(firstWin);
    // A first win counts in full, because `best` is then -1 and 2 stars would give 3. Going from 1
    // star to 3 gives 2.
    addMoreStar(firstWin ? star : star - best);
    // An equal or worse result has been reported through both callbacks but changes nothing
    // stored.
    if (best >= star) return;
    itemLevelSelected->numberStar = star;
    GetItemLevelModelNext().isOpen = true;
    Save();
}

// Needs a selected level whose map is in the model. Asking for the level after a map's last one
// can open the next map, so this is more than a lookup.
ItemLevelModel& Database::GetItemLevelModelNext() {
    std::vector<ItemLevelModel>& levels = *GetListItemLevelModel(itemLevelSelected->typeMap);
    const size_t next = size_t(itemLevelSelected->indexLevel) + 1;
    if (next < levels.size()) return levels[next];
    OpenMapAfter(itemLevelSelected->typeMap);
    return levels.front();
}

void Database::GetNextLevel() {
    if (!itemLevelSelected) return DEBUG::LogError(Object().name, "GetNextLevel itemLevelSelected = null");
    itemLevelSelected = &GetItemLevelModelNext();
}

void Database::OpenMapAfter(TypeMap finished) {
    DEBUG::Log(Object().name,
               fmt::format("All level is open itemLevelSelected.typeMap = {}", NameOf(finished)));
    mapPlaying = StoredMapPlaying();
    // Makes a repeated call harmless: finishing FOREST moves the place from 0 to 1, and a second
    // call finds that FOREST is no longer the newest. A finished game matches no theme.
    if (ThemeOf(finished) != Theme(mapPlaying)) return;
    Store::SetInt(KEY_SAVE_MAP_PLAYING, ++mapPlaying);
    DEBUG::Log(Object().name, fmt::format("Open new Themes: mapPlaying = {}", mapPlaying));
    if (mapPlaying < int(kMapOrder.size())) OpenMap(kMapOrder[size_t(mapPlaying)], 0);
}

void Database::ReopenReachedLevels() {
    for (int place = 0; place < int(kMapOrder.size()); ++place) {
        const TypeMap typeMap = kMapOrder[size_t(place)];
        // With `mapPlaying` at 2, all of FOREST and SNOW opens, and the first level of CAVE.
        if (place <= mapPlaying) OpenMap(typeMap, place < mapPlaying ? kEveryLevel : 0);
        for (const ItemLevelModel& level : *GetListItemLevelModel(typeMap)) {
            if (level.isOpen) OpenMap(typeMap, level.indexLevel);
            // After the last level this index matches nothing, and OpenMap does nothing.
            if (level.numberStar != ItemLevelModel::kNeverWon) OpenMap(typeMap, level.indexLevel + 1);
        }
    }
}

void Database::ApplyTestSwitches() {
    const GameConfig& config = *GameConfig::Instance;
    if (config.OpenAllMap) {
        for (const TypeMap typeMap : kMapOrder) OpenMap(typeMap, kEveryLevel);
    }
    // The number is an inclusive index, so 4 opens five levels, and 0 leaves the map as it was.
    if (config.SetLevelCurrentForest > 0) OpenMap(TypeMap::FOREST, config.SetLevelCurrentForest);
    if (config.SetLevelCurrentSnow > 0) OpenMap(TypeMap::SNOW, config.SetLevelCurrentSnow);
}

void Database::Save() const {
    Store::SetString(KEY_ITEM_MAPS, mapDataModel.ToJson());
    Store::Flush();
}
