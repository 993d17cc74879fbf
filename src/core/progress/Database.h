// Keeps which levels are open, their best stars, and the level that is being played.
#pragma once

#include "core/flow/Singleton.h"
#include "core/progress/MapDataModel.h"

class Database : public Singleton<Database> {
public:
    using IsFirstPassLevel = Callback<bool>;
    /// Gets the win's stars less the best before it, which may be 0 or negative.
    using AddMoreStar = Callback<int>;

    static constexpr char KEY_ITEM_MAPS[] = "KEY_ITEM_MAPS";
    static constexpr char KEY_SAVE_MAP_PLAYING[] = "KEY_SAVE_MAP_PLAYING";

    MapDataModel mapDataModel;
    /// Points into `mapDataModel`. Null until a level is chosen, and so in the tutorial.
    ItemLevelModel* itemLevelSelected = nullptr;
    int highestLevel = 0;
    /// The newest open map's place in `kMapOrder`; one past the last when the game has been finished.
    int mapPlaying = 0;

    /// `itemLevelSelected`, or null when there is no database.
    static ItemLevelModel* Selected() { return Instance ? Instance->itemLevelSelected : nullptr; }

    void InitInAwake() override;
    /// Loads the progress, after storing the default one on a first run.
    void InitMapData();
    /// Opens that map's levels up to that index, without storing.
    void OpenMap(TypeMap typeMap, int setLevelCurrent);
    /// Null when no map has that theme.
    std::vector<ItemLevelModel>* GetListItemLevelModel(TypeMap typeMap);

    /// Records a win of the selected level. A better result is stored, and opens the next level.
    void SaveMapDataModel(int star, const IsFirstPassLevel& isFirstPassLevel, const AddMoreStar& addMoreStar);
    /// After a map's last level comes its first, and the next map opens if this one was the newest.
    ItemLevelModel& GetItemLevelModelNext();
    void GetNextLevel();

private:
    void Start() override { InitMapData(); }
    void OpenMapAfter(TypeMap finished);
    /// After damage: opens what the surviving stars and `mapPlaying` prove that the player had reached.
    void ReopenReachedLevels();
    void ApplyTestSwitches();
    void Save() const;
};
