// What a contact sheet is drawn on. Its coordinates are pixels from the top left.
#pragma once

#include <string_view>

#include "engine/render/Font.h"

struct Paper {
    static constexpr float kLabelHeight = 22, kGap = 8;
    static constexpr TextStyle kLabelStyle{.size = 17, .align = Align::Left, .outlined = false};
    static constexpr Color kGuide{0, 0, 0, 0.3f}, kCell{1, 1, 1, 0.18f};

    Paper(Vec2 size, Color color) {
        list.Begin({std::ceil(size.x), std::ceil(size.y)});
        Fill({{}, list.ScreenSize()}, color);
    }

    /// From a drawing's pixels, with its pivot at `at`.
    static Affine Placed(Vec2 at, float zoom) {
        return Affine::From({std::round(at.x), std::round(at.y)}, 0, {zoom, -zoom});
    }

    void Fill(const Rect& area, Color color) {
        list.AddPart(Picture::White(), DrawList::kWhole, area, {}, color);
    }
    void Label(std::string_view text, Vec2 topLeft, float width) {
        Font::Draw(list, text, kLabelStyle, {{0, -kLabelHeight}, {width, 0}}, Placed(topLeft, 1), kBlack,
                   kBlack);
    }

    DrawList list;
};
