// Text in a rectangle, with the game's outline.
#pragma once

#include <string>

#include "engine/render/Font.h"
#include "engine/ui/Graphic.h"

class Text : public Graphic {
public:
    explicit Text(std::string text = {}, TextStyle style = {}) : text(std::move(text)), style(style) {}

    std::string text;
    TextStyle style;
    Color outline = Color::Hex(0x3a2317);  ///< Fades with the text's own alpha.

    void Draw(const DrawContext& context) const override;
};
