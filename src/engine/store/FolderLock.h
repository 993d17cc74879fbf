// Keeps a second copy of the game off the data folder that this one saves to.
#pragma once

#include <filesystem>

#include "engine/base/Descriptor.h"

/// Two copies on one folder would each write their own values over the other's. The lock is the system's
/// and goes with the process, so a crash or a kill leaves nothing to clean up.
class FolderLock {
public:
    /// Throws `std::runtime_error` when another process holds the folder. Where it cannot be locked, says so
    /// and goes on without.
    explicit FolderLock(const std::filesystem::path& folder);

private:
    Descriptor held;
};
