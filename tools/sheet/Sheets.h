// Contact sheets, for looking at art without playing up to it.
#pragma once

#include <string>

#include "engine/render/DrawList.h"

struct SheetOptions {
    std::string name, skin, animation;
    int frames = 8;
    float zoom = 0;  ///< 0 chooses one that makes a sheet of a handy size.
    Color paper = Color::Hex(0x9cc4d8);
};

constexpr float kSheetWidth = 1800;

/// One row of poses for each animation.
DrawList RigSheet(const SheetOptions& options);
/// Every picture of a folder or a file, with its name and its pivot.
DrawList ArtSheet(const SheetOptions& options);
