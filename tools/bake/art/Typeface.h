// Turns a font file into the pictures and metrics that the game's `Font` reads.
#pragma once

#include "Atlas.h"

/// Writes the metrics, and gives "font/white" and the glyphs, "font/SIZE/fill/CODE" and
/// "font/SIZE/outline/CODE". Glyphs and metrics are measured in font sizes from the pen on the base line.
std::vector<Piece> BakeTypeface(const std::filesystem::path& font, const std::filesystem::path& metrics);
