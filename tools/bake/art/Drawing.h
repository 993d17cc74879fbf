// Turns an SVG file into pictures, by the rules of docs/assets.md.
#pragma once

#include "Atlas.h"

/// Every top-level group in every skin, named `name`/ID. Throws `InputError` for a malformed file.
std::vector<Piece> BakeDrawing(const std::filesystem::path& file, const std::string& name);
