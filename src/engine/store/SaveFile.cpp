#include "engine/store/SaveFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "engine/base/Descriptor.h"
#include "engine/base/Log.h"
#include "engine/base/PlainFile.h"
#include "engine/store/SaveText.h"

namespace fs = std::filesystem;

namespace {

/// Anything at that name, a link to nowhere too. Throws where that cannot be told, as when a folder on the
/// way may not be entered.
bool Exists(const fs::path& file) {
    std::error_code unknown;
    const fs::file_status status = fs::symlink_status(file, unknown);
    if (status.type() == fs::file_type::not_found) return false;
    if (unknown) throw std::system_error(unknown, "cannot read " + file.string());
    return true;
}

/// The text of a save, or nothing when it cannot be one: not a plain file, or too long.
std::optional<std::string> ReadSave(const fs::path& file) {
    // The size may say so already, which spares reading a huge file.
    if (std::error_code unknown; fs::file_size(file, unknown) > SaveFile::kMaxBytes && !unknown)
        return std::nullopt;
    auto text = ReadPlainFile(file, SaveFile::kMaxBytes + 1);
    if (text && text->size() > SaveFile::kMaxBytes) return std::nullopt;
    return text;
}

std::optional<SaveReading> Parse(const fs::path& file) {
    const auto text = ReadSave(file);
    return text ? ReadSaveText(*text) : std::nullopt;
}

/// Throws when the file cannot be moved.
void SetAside(const fs::path& file) {
    fs::path aside = file.string() + ".damaged";
    for (int count = 2; Exists(aside); ++count) aside = fmt::format("{}.damaged{}", file.string(), count);
    fs::rename(file, aside);
    Log::Warning(
        fmt::format("{} is damaged; it was set aside as {}", file.string(), aside.filename().string()));
}

/// A plain file at a temporary name is what an interrupted save left. Anything else there may be the
/// player's: set aside, not removed. Throws, naming the file, when it cannot be cleared.
void ClearLeftover(const fs::path& temporary) {
    if (!Exists(temporary)) return;
    if (std::error_code ignored; fs::is_regular_file(fs::symlink_status(temporary, ignored))) {
        fs::remove(temporary);
    } else {
        SetAside(temporary);
    }
}

std::optional<SaveFile::Values> ParseOrSetAside(const fs::path& file) {
    if (!Exists(file)) return std::nullopt;
    auto reading = Parse(file);
    try {
        if (!reading) SetAside(file);
    } catch (const fs::filesystem_error& error) {
        Log::Warning(
            fmt::format("{} is damaged and cannot be set aside: {}", file.string(), error.code().message()));
    }
    if (!reading) return std::nullopt;
    if (reading->tooDeep > 0) {
        const bool one = reading->tooDeep == 1;
        Log::Warning(fmt::format(
            "{}: {} {} nested more than {} deep {} dropped, {} kept as {}; everything else is read as it is",
            file.string(), reading->tooDeep, one ? "value" : "values", SaveReading::kMaxDepth,
            one ? "was" : "were", one ? "its key" : "their keys", SaveReading::kInPlaceOfTooDeep));
    }
    return std::move(reading->values);
}

[[noreturn]] void FailToWrite(const fs::path& file, int error = errno) {
    throw fs::filesystem_error("cannot write", file, std::error_code(error, std::generic_category()));
}

/// A file of its own, made afresh, so that nothing that stood at that name has a say in it.
void WriteDurably(const fs::path& file, std::string_view text) {
    const Descriptor out(open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!out) FailToWrite(file);
    while (!text.empty()) {
        const ssize_t count = write(out.Get(), text.data(), text.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) FailToWrite(file, count < 0 ? errno : ENOSPC);
        text.remove_prefix(size_t(count));
    }
    if (fsync(out.Get()) != 0) FailToWrite(file);
}

/// Makes the renames in a folder survive a power cut, where the file system allows it.
void SyncFolder(const fs::path& folder) {
    const Descriptor opened(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (opened) fsync(opened.Get());
}

}  // namespace

SaveFile::SaveFile(const fs::path& folder)
    : folder(folder), current(folder / "prefs.json"), previous(folder / "prefs.previous.json") {}

SaveFile::Values SaveFile::Read() try {
    if (auto values = ParseOrSetAside(current)) return std::move(*values);
    auto values = ParseOrSetAside(previous);
    if (!values) return {};
    Log::Warning(fmt::format("using the previous save, {}", previous.string()));
    recovered = true;
    return std::move(*values);
} catch (const std::system_error& error) {
    // Set aside or written over, the player's progress could be lost for good; only they can mend it.
    throw std::runtime_error(
        fmt::format("{}; it is left as it is: mend it or move it away, then start again", error.what()));
}

bool SaveFile::Write(const Values& values) {
    try {
        Replace(SaveText(values));
        recovered = failing = false;
    } catch (const std::system_error& error) {
        // One line for a run of failures: a full disk would otherwise fill the log too.
        if (!failing) {
            const auto* onFile = dynamic_cast<const fs::filesystem_error*>(&error);
            Log::Error(fmt::format("cannot write {} ({}); it will be tried again",
                                   (onFile ? onFile->path1() : current).string(), error.code().message()));
        }
        failing = true;
    }
    return !failing;
}

void SaveFile::Replace(const std::string& text) {
    fs::create_directories(folder);
    const fs::path fresh = current.string() + ".tmp";
    ClearLeftover(fresh);
    WriteDurably(fresh, text);
    if (const auto text = ReadSave(current); text && ReadSaveText(*text)) {
        KeepAsPrevious(*text);
    } else if (Exists(current)) {
        SetAside(current);
    }
    std::error_code renaming;
    fs::rename(fresh, current, renaming);
    if (renaming) FailToWrite(current, renaming.value());
    SyncFolder(folder);
}

void SaveFile::KeepAsPrevious(std::string_view text) {
    const fs::path kept = previous.string() + ".tmp";
    bool cleared = false;
    try {
        ClearLeftover(kept);
        cleared = true;
        // A second name rather than a rename, so that there is no moment without a prefs.json; a copy where
        // the system will not give one, as to a file of another user's.
        std::error_code noLinks;
        fs::create_hard_link(current, kept, noLinks);
        if (noLinks) WriteDurably(kept, text);
        std::error_code renaming;
        fs::rename(kept, previous, renaming);
        if (renaming) throw fs::filesystem_error("cannot keep", previous, renaming);
        keepingFails = false;
    } catch (const fs::filesystem_error& error) {
        std::error_code ignored;
        if (cleared) fs::remove(kept, ignored);
        // The newest progress matters more than the copy before it.
        if (!keepingFails) {
            Log::Warning(fmt::format("cannot keep a previous save: {} ({}); the save goes on without it",
                                     error.path1().string(), error.code().message()));
        }
        keepingFails = true;
    }
}
