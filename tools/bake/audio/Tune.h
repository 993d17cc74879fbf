// Turns a tune in ABC notation into a seamless Ogg loop, by way of abc2midi, fluidsynth and sox.
#pragma once

#include <filesystem>

/// Throws `Fault` for a mistake in the tune, and writes nothing then.
void BakeTune(const std::filesystem::path& abc, const std::filesystem::path& soundFont,
              const std::filesystem::path& ogg);
