// The store's files in the data folder: prefs.json, the one before it, and any that were found damaged.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/store/Store.h"

/// One thread at a time may use it.
class SaveFile {
public:
    using Values = std::map<std::string, Store::Value, std::less<>>;
    /// Far above any save that the game writes, a few tens of KB, so that no file can take the memory or the
    /// time of the start. A longer one is damaged.
    static constexpr uintmax_t kMaxBytes = uintmax_t{8} << 20;

    explicit SaveFile(const std::filesystem::path& folder);

    /// The newest good save, or no values. A damaged file is set aside. Throws `std::runtime_error` when a
    /// save is there but cannot be read, which is then left as it is.
    Values Read();
    /// However the process ends meanwhile, the folder holds either the old values or the new. Never throws; a
    /// fault is logged.
    bool Write(const Values& values);
    /// `Read` had to fall back on the previous save, and nothing has been written since.
    bool Recovered() const { return recovered; }

private:
    void Replace(const std::string& text);
    void KeepAsPrevious(std::string_view text);

    std::filesystem::path folder, current, previous;
    bool recovered = false, failing = false, keepingFails = false;
};
