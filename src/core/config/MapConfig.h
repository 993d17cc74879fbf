// The progress that a new player starts with, from assets/config/MapConfig.toml.
#pragma once

#include "core/progress/MapDataModel.h"

struct MapConfig {
    static constexpr char path[] = "MapConfig";
    static const MapConfig& Instance();

    MapDataModel mapDataModel;
};
