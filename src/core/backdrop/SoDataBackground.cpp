/*
 * Reads the backdrop's scroll speeds in the order of the data file, allowing a layer no key but
 * its name and speed.
 */
#include "core/backdrop/SoDataBackground.h"

#include "engine/assets/Assets.h"

SoDataBackground SoDataBackground::Load() {
    SoDataBackground data;
    for (const DataNode& layer : Assets::Data("config/SoDataBackground")["speedBackground"].Items()) {
        layer.AllowOnly({"name", "speed"});
        data.speedBackground.push_back({layer["name"].As<std::string>(), layer["speed"].As<float>()});
    }
    return data;
}
