// The text of prefs.json: the store's values read from it and written to it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/store/SaveFile.h"

/// What a save holds.
struct SaveReading {
    /// No value that the game could need is nested this deep; a hostile one could take the stack.
    static constexpr int kMaxDepth = 16;
    /// What such a value is kept as: small. Like any value of a type that the game never writes, it reads as
    /// absent, while its key still counts as there, as a first-run mark does by being there at all.
    static constexpr char kInPlaceOfTooDeep[] = "null";

    SaveFile::Values values;
    int tooDeep = 0;  ///< Values kept as `kInPlaceOfTooDeep` for being nested deeper than `kMaxDepth`.
};

/// Nothing when the text is not a JSON object.
std::optional<SaveReading> ReadSaveText(std::string_view text);
/// Values of other types are written compactly, as they came, so that a save never grows by being saved.
std::string SaveText(const SaveFile::Values& values);
