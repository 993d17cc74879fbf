// Cuts away what nobody would see of large pictures: their clear parts, and what opaque parts in front hide.
#pragma once

#include "engine/render/DrawList.h"

/// Layers of backdrop, the ground and a veil would otherwise fill the screen five times over. It works on a
/// coarse grid over the screen and keeps every cell that is in doubt, so the frame looks the same.
class OverdrawTrimmer {
public:
    /// Adds what is left of `frame`, which has no clips, to `trimmed`.
    void Trim(const DrawList& frame, DrawList& trimmed);

private:
    /// What is left of a quad.
    struct Remains {
        size_t quad;
        AlphaMap::Rows cells;
    };

    /// From the front to the back; a quad that is not listed stays whole.
    std::vector<Remains> remains;
};
