/*
 * Reads the starting maps on the first call of `Instance` and hands out the same object from then
 * on, so a later change to the data file has no effect in this run.
 */
#include "core/config/MapConfig.h"

#include <fmt/format.h>

#include "engine/assets/Assets.h"

namespace {

TypeMap ReadTypeMap(const DataNode& node) {
    // Only the types listed in `kMapOrder` can be named in the file.
    for (const TypeMap typeMap : kMapOrder) {
        if (NameOf(typeMap) == node.As<std::string>()) return typeMap;
    }
    node.Fail("there is no such map");
}

MapConfig Load() {
    MapConfig config;
    for (const DataNode& node : Assets::Data(fmt::format("config/{}", MapConfig::path))["map"].Items()) {
        node.AllowOnly({"name", "typeMap", "levels", "open"});
        ItemMapModel map{node["name"].As<std::string>(), ReadTypeMap(node["typeMap"])};
        for (int i = 0; i < node["levels"].As<int>(); ++i) {
            // With `levels` 5 and `open` 2, the levels at 0 and 1 are open and the other three
            // closed. Without `open`, all are closed.
            map.itemLevelModels.push_back({.isOpen = i < node.Get("open", 0)});
        }
        if (map.itemLevelModels.empty()) node.Fail("a map needs levels");
        config.mapDataModel.itemMapModels.push_back(std::move(map));
    }
    return config;
}

}  // namespace

const MapConfig& MapConfig::Instance() {
    static const MapConfig config = Load();
    return config;
}
