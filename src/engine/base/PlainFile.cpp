#include "engine/base/PlainFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "engine/base/Descriptor.h"

namespace {

[[noreturn]] void FailToRead(const std::filesystem::path& file, int error) {
    const std::string what = error == EAGAIN ? " without waiting" : "";
    throw std::system_error(error, std::generic_category(), "cannot read " + file.string() + what);
}

}  // namespace

std::optional<std::string> ReadPlainFile(const std::filesystem::path& file, size_t maxBytes) {
    const Descriptor opened(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status {};
    if (!opened) {
        const int error = errno;
        // Nothing there, or a link to nowhere, is no plain file, and nor is a pipe or a device. A plain file
        // that cannot be opened is a failure, and so is a path that may not be looked along.
        if (stat(file.c_str(), &status) == 0 ? !S_ISREG(status.st_mode) : errno == ENOENT)
            return std::nullopt;
        FailToRead(file, error);
    }
    if (fstat(opened.Get(), &status) != 0) FailToRead(file, errno);
    if (!S_ISREG(status.st_mode)) return std::nullopt;

    std::string text;
    char buffer[1 << 14];
    while (text.size() < maxBytes) {
        // Whole buffers, as some kernel files take nothing else, of which only what fits is kept.
        const ssize_t count = read(opened.Get(), buffer, sizeof buffer);
        if (count == 0) break;
        if (count < 0 && errno != EINTR) FailToRead(file, errno);
        if (count > 0) text.append(buffer, std::min(size_t(count), maxBytes - text.size()));
    }
    return text;
}
