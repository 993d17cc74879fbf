#include "engine/store/FolderLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "engine/base/Log.h"

FolderLock::FolderLock(const std::filesystem::path& folder) {
    // A folder that cannot be made holds no save to protect, and every save says that it cannot write.
    if (std::error_code cannotMake; !std::filesystem::create_directories(folder, cannotMake) && cannotMake) {
        return;
    }
    // The folder itself, so that nothing is added to it and no file at any name can stand in the way.
    Descriptor opened(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (opened && flock(opened.Get(), LOCK_EX | LOCK_NB) == 0) {
        held = std::move(opened);
        return;
    }
    const int error = errno;
    if (error == EWOULDBLOCK) {
        throw std::runtime_error(
            fmt::format("the data folder {} is in use by another copy of the game; close that one first",
                        folder.string()));
    }
    Log::Warning(
        fmt::format("the data folder {} cannot be locked ({}); nothing keeps another copy of the game off it",
                    folder.string(), std::strerror(error)));
}
