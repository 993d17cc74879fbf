// Whole files as text.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void WriteFile(const std::filesystem::path& file, std::string_view text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

/// Every file and folder under `folder`, with the text of each file, to tell that nothing there has changed.
inline std::map<std::string, std::string> FolderContents(const std::filesystem::path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        contents[entry.path()] = entry.is_regular_file() ? ReadFile(entry.path()) : "";
    return contents;
}
