#include "engine/store/FolderLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "engine/base/Log.h"

FolderLock::FolderLock(std::filesystem::path folder) : folder(std::move(folder)) {
    if (!Take()) {
        throw std::runtime_error(
            fmt::format("the data folder {} is in use by another copy of the game; close that one first",
                        this->folder.string()));
    }
}

bool FolderLock::Holds() {
    if (lost) return false;
    struct stat now {};
    if (taken && stat(folder.c_str(), &now) == 0 && *taken == Identity{now.st_dev, now.st_ino}) return true;
    // Deleted to start afresh, say, or moved away: another copy may have started on the folder there now.
    lost = !Take();
    if (lost) {
        Log::Error(
            fmt::format("the data folder {} was taken over by another copy of the game after it was "
                        "moved or deleted; this copy writes nothing more into it",
                        folder.string()));
    }
    return !lost;
}

bool FolderLock::Take() {
    taken.reset();
    // A folder that cannot be made holds no save to protect, and every save says that it cannot write.
    if (std::error_code cannotMake; !std::filesystem::create_directories(folder, cannotMake) && cannotMake) {
        return true;
    }
    // The folder itself, so that nothing is added to it and no file at any name can stand in the way.
    Descriptor opened(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat status {};
    if (opened && flock(opened.Get(), LOCK_EX | LOCK_NB) == 0 && fstat(opened.Get(), &status) == 0) {
        held = std::move(opened);
        taken = Identity{status.st_dev, status.st_ino};
        return true;
    }
    const int error = errno;
    if (error == EWOULDBLOCK) return false;
    // Known, so that it is not tried again and again, and said so only once.
    if (stat(folder.c_str(), &status) == 0) taken = Identity{status.st_dev, status.st_ino};
    Log::Warning(
        fmt::format("the data folder {} cannot be locked ({}); nothing keeps another copy of the game off it",
                    folder.string(), std::strerror(error)));
    return true;
}
