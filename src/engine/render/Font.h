// The game's one typeface, baked with an outline.
#pragma once

#include <string_view>

#include "engine/render/DrawList.h"

enum class Align { Left, Centre, Right };

/// Sizes are drawing pixels.
struct TextStyle {
    float size = 48;
    Align align = Align::Centre;
    bool outlined = true;
    bool wraps =
        false;  ///< Breaks lines at the box's width; otherwise a line that is too long shrinks to fit.
};

namespace Font {

/// The size of UTF-8 text, which may hold line breaks; `width` counts only for text that wraps.
Vec2 Measure(std::string_view text, const TextStyle& style, float width);
/// Draws the text centred vertically in `box`, shrunk if it would not fit.
void Draw(DrawList& list, std::string_view text, const TextStyle& style, const Rect& box,
          const Affine& toScreen, Color fill, Color outline);

}  // namespace Font
