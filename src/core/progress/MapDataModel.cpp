/*
 * Writes the map progress as JSON and lays a stored text back over an existing model. The model
 * decides which maps and levels there are; the text only fills in their state. Maps are matched by
 * theme and levels by index, each inside its own Try, so a bad entry keeps its default while the
 * others load. What was not read is counted and noted as damage, which tells Database to repair
 * and save.
 */
#include "core/progress/MapDataModel.h"

#include <fmt/format.h>

#include <set>

#include <algorithm>
#include "core/progress/StoredRecord.h"
#include "engine/base/JsonWriter.h"

namespace {

void ReadLevel(const JsonNode& node, ItemLevelModel& level) {
    // Read into a separate level first, so that a fault halfway leaves the default untouched.
    ItemLevelModel stored;
    node.Read("nameLevel", stored.nameLevel);
    node.Read("isOpen", stored.isOpen);
    node.Read("numberStar", stored.numberStar);
    node.Read("currentPlay", stored.currentPlay);
    // Accepts -1 to 3, where -1 means never won.
    if (stored.numberStar < ItemLevelModel::kNeverWon || stored.numberStar > ItemLevelModel::kMostStars) {
        throw JsonFault("stars out of range");
    }
    // The place in the model outranks the text, so a wrong stored theme cannot misfile the level.
    stored.indexLevel = level.indexLevel;
    stored.typeMap = level.typeMap;
    level = stored;
}

/// Returns how many of the map's levels were read.
size_t ReadLevels(StoredRecord& stored, const std::vector<JsonNode>& nodes,
                  std::vector<ItemLevelModel>& levels) {
    std::set<int> seen;
    for (size_t position = 0; position < nodes.size(); ++position) {
        stored.Try([&] {
            // By its own index, so that a lost level does not shift the stars of those after it.
            int index = int(position);
            // The position stands in when the entry gives no index.
            nodes[position].Read("indexLevel", index);
            if (index < 0 || index >= int(levels.size()) || seen.contains(index))
                throw JsonFault("a stray level");
            ReadLevel(nodes[position], levels[size_t(index)]);
            // Marked only after a full read, so a broken entry counts as missing, and a later one
            // with the same index may still fill it.
            seen.insert(index);
        });
    }
    return seen.size();
}

}  // namespace

void ItemLevelModel::Init(int stars, int index, ::TypeMap map) {
    // 0 from the configuration becomes -1, so that the first win is recognised even when it earns
    // no stars.
    numberStar = stars > 0 ? stars : kNeverWon;
    typeMap = map;
    indexLevel = index;
    nameLevel = fmt::format("Level_{}", index + 1);
}

std::string ItemLevelModel::ToString() const {
    const auto word = [](bool value) { return value ? "True" : "False"; };
    return fmt::format("isOpen = {}\n numberStar = {}\n indexLevel = {}\n currentPlay = {}\n typeMap = {}",
                       word(isOpen), numberStar, indexLevel, word(currentPlay), NameOf(typeMap));
}

ItemMapModel* MapDataModel::Find(TypeMap typeMap) {
    const auto found = std::ranges::find(itemMapModels, typeMap, &ItemMapModel::typeMap);
    return found == itemMapModels.end() ? nullptr : &*found;
}

std::string MapDataModel::ToJson() const {
    JsonWriter json;
    json.Open('{').Name("itemMapModels").Open('[');
    for (const ItemMapModel& map : itemMapModels) {
        // Themes are stored as numbers, so the order of TypeMap is part of the saved format.
        json.Open('{').Member("name", map.name).Member("typeMap", int(map.typeMap));
        json.Name("itemLevelModels").Open('[');
        for (const ItemLevelModel& level : map.itemLevelModels) {
            json.Open('{').Member("nameLevel", level.nameLevel).Member("indexLevel", level.indexLevel);
            json.Member("isOpen", level.isOpen).Member("numberStar", level.numberStar);
            json.Member("currentPlay", level.currentPlay).Member("typeMap", int(level.typeMap)).Close('}');
        }
        json.Close(']').Close('}');
    }
    return json.Close(']').Close('}').Text();
}

void MapDataModel::ReadFrom(StoredRecord& stored) {
    std::set<TypeMap> seen;
    const auto readMap = [&](const JsonNode& node) {
        TypeMap typeMap = TypeMap::NONE;
        // SNOW is the last value of TypeMap and so the highest number accepted.
        node.ReadEnum("typeMap", typeMap, TypeMap::SNOW);
        ItemMapModel* map = Find(typeMap);
        // An unknown theme is turned away before it gets into `seen`, which keeps the count below
        // comparable with the model. A repeated map is refused before it can overwrite the first.
        if (!map || !seen.insert(typeMap).second) throw JsonFault("a stray map");
        const size_t levelsRead = ReadLevels(stored, node.Items("itemLevelModels"), map->itemLevelModels);
        if (levelsRead < map->itemLevelModels.size()) stored.NoteDamage("a level is missing");
        // Read last, so a bad name costs only the name and not the levels.
        node.Read("name", map->name);
    };
    stored.Read([&](const JsonNode& root) {
        for (const JsonNode& node : root.Items("itemMapModels")) stored.Try([&] { readMap(node); });
    });
    // Also catches a text with no maps at all, where no entry was there to fail.
    if (seen.size() < itemMapModels.size()) stored.NoteDamage("a map is missing");
}
