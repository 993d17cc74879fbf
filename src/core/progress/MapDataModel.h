// The player's progress through the maps and their levels.
#pragma once

#include <string>
#include <vector>

#include "core/progress/TypeMap.h"

class StoredRecord;

struct ItemLevelModel {
    static constexpr int kNeverWon = -1;
    static constexpr int kMostStars = 3;

    std::string nameLevel;
    int indexLevel = 0;  ///< In its map, from 0.
    bool isOpen = false;
    int numberStar = 0;  ///< The best of any win, or `kNeverWon`.
    bool currentPlay = false;
    ::TypeMap typeMap = ::TypeMap::NONE;

    /// Whether the level is open, in spite of the name.
    bool& IsWin() { return isOpen; }
    int& NumberStar() { return numberStar; }
    int& IndexLevel() { return indexLevel; }
    ::TypeMap& TypeMap() { return typeMap; }
    bool& CurrentPlay() { return currentPlay; }

    /// No stars counts as never won here.
    void Init(int stars, int index, ::TypeMap map);
    std::string ToString() const;
};

struct ItemMapModel {
    std::string name;
    TypeMap typeMap = TypeMap::NONE;
    std::vector<ItemLevelModel> itemLevelModels;
};

struct MapDataModel {
    std::vector<ItemMapModel> itemMapModels;

    /// The first map of that theme, or null.
    ItemMapModel* Find(TypeMap typeMap);
    std::string ToJson() const;
    /// Lays the stored progress over this one, which says what maps and levels there are.
    void ReadFrom(StoredRecord& stored);
};
