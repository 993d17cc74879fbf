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
    if (!opened) {
        const int error = errno;
        // A link to nowhere is no plain file; a plain file that cannot be opened is a failure.
        if (std::error_code ignored; !std::filesystem::is_regular_file(file, ignored)) return std::nullopt;
        FailToRead(file, error);
    }
    struct stat status {};
    if (fstat(opened.Get(), &status) != 0) FailToRead(file, errno);
    if (!S_ISREG(status.st_mode)) return std::nullopt;

    std::string text;
    char buffer[1 << 14];
    while (text.size() < maxBytes) {
        const ssize_t count = read(opened.Get(), buffer, std::min(sizeof buffer, maxBytes - text.size()));
        if (count == 0) break;
        if (count < 0 && errno != EINTR) FailToRead(file, errno);
        if (count > 0) text.append(buffer, size_t(count));
    }
    return text;
}
