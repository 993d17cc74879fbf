/*
 * Creates a uniquely named folder with `mkdtemp`, throws if that fails, and deletes it on
 * destruction, ignoring errors.
 */
#include "platform/TemporaryFolder.h"

#include <cstdlib>

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "bramblehop-XXXXXX";
    // Replaces the X's in `name` itself, which then holds the real path.
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}
