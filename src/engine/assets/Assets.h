// Where the baked files are. What is loaded from them is immutable and cached for the process.
#pragma once

#include <filesystem>
#include <string_view>

#include "engine/assets/DataNode.h"

namespace Assets {

/// The folder "baked" beside the running program.
const std::filesystem::path& Folder();

/// A data file by its path under assets/ without the ending, as "config/GameConfig".
DataNode Data(std::string_view name);

}  // namespace Assets
