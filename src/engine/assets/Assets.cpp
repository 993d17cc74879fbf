/*
 * Finds the baked folder once, from the running program's own path and not the working directory,
 * and loads data files from it.
 */
#include "engine/assets/Assets.h"

const std::filesystem::path& Assets::Folder() {
    static const auto folder = std::filesystem::canonical("/proc/self/exe").parent_path() / "baked";
    return folder;
}

DataNode Assets::Data(std::string_view name) {
    return DataNode::Load(Folder() / (std::string(name) + ".toml"));
}
