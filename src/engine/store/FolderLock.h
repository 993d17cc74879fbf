// Keeps a second copy of the game off the data folder that this one saves to.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>

#include "engine/base/Descriptor.h"

/// Two copies on one folder would each write their own values over the other's. The lock is the system's
/// and goes with the process, so a crash or a kill leaves nothing to clean up. It holds a folder, not its
/// path: one deleted or moved away while the game runs is no longer where the saves go.
class FolderLock {
public:
    /// Throws `std::runtime_error` when another process holds the folder. Where it cannot be locked, says so
    /// and goes on without.
    explicit FolderLock(std::filesystem::path folder);

    /// Asked before each write into the folder. Where the path names another folder now, that one is held
    /// instead, and made if need be. False for good once another copy holds it: this one then says so once
    /// and writes nothing more there.
    bool Holds();

private:
    struct Identity {
        dev_t device;
        ino_t inode;
        bool operator==(const Identity&) const = default;
    };

    /// False when another process holds the folder at the path.
    bool Take();

    std::filesystem::path folder;
    Descriptor held;
    std::optional<Identity>
        taken;  ///< The folder that was held, or found and could not be; none if not made.
    bool lost = false;
};
