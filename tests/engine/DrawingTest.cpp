// From the fixtures' SVG through the bake and the draw list to pixels.

#include "Probe.h"
#include "draw/Rasteriser.h"
#include "engine/base/InputError.h"
#include "engine/render/Font.h"
#include "engine/rig/Rig.h"

namespace {

using testing::Each;
using Pixel = Raster::Pixel;

// Comparisons with these are exact and include alpha. Opaque black, kDark, is also what a pixel
// holds where nothing was drawn.
constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kDark{0, 0, 0, 255};
constexpr Rect kScreen{{0, 0}, {200, 200}};
/// Drawing pixels with their origin near the bottom of the screen.
constexpr Affine kUpright{{1, 0}, {0, -1}, {100, 150}};

// Tests add to `list` and then rasterise it. The constructor has already begun the list at 200 by
// 200, and a helper that draws more than once begins it again so that earlier drawing does not
// show through.
class DrawingTest : public EngineTest {
protected:
    DrawingTest() { list.Begin(kScreen.max); }

    void Fill(const Rect& area, Color color, Blend blend = Blend::Alpha) {
        list.AddPart(Picture::White(), DrawList::kWhole, area, {}, color, blend);
    }
    /// Around the pixels that are not black.
    Rect Ink() const {
        const Raster frame = Rasterise(list);
        std::optional<Rect> ink;
        for (int i = 0; i < int(frame.pixels.size()); ++i) {
            // Pixels lie row by row: at a width of 200, index 405 is column 5 of row 2. Both
            // corners are pixel positions, so a single lit pixel gives a rectangle of size zero,
            // as does an all-black frame.
            const Vec2 at{float(i % frame.width), float(i / frame.width)};
            if (frame.pixels[i] != kDark) ink = ink.value_or(Rect{at, at}).Including(at);
        }
        return ink.value_or(Rect{});
    }

    DrawList list;
};

TEST_F(DrawingTest, PicturesAreBakedAroundTheirPivots) {
    const Picture body = "fixtures/shapes/body", tile = "fixtures/shapes/tile";
    EXPECT_EQ(body->bounds, (Rect{{-40, 0}, {20, 100}}.Grown(1)));
    EXPECT_EQ(tile->bounds, (Rect{{0, -100}, {100, 0}}));
    // The tile is 100 units wide but takes 50 pixels of its page, so pictures are baked here at
    // half their drawn size.
    EXPECT_NEAR(tile->uv.Size().x * float(tile->page->width), 50, 1e-3);
    EXPECT_TRUE(tile->opaque);
    EXPECT_FALSE(body->opaque);
    EXPECT_GT(Picture("fixtures/shapes/glow")->bounds.max.x, 35) << "a blur reaches beyond its shape";
    EXPECT_THROW(Picture("fixtures/shapes/nothing"), InputError);
}

TEST_F(DrawingTest, SkinsHavePagesOfTheirOwnAndMayLeaveAPieceBlank) {
    const Picture body = "fixtures/shapes/body", hat = "fixtures/shapes/hat";
    EXPECT_EQ(body->page, body.InSkin("red")->page);
    EXPECT_NE(body->page, body.InSkin("blue")->page);
    // A piece that the default skin leaves blank has a null page but is still a valid Picture,
    // from which another skin's piece can be reached.
    EXPECT_FALSE(hat->page);
    EXPECT_TRUE(hat.InSkin("blue")->page);
}

TEST_F(DrawingTest, ARigShowsItsSkinTintAndFill) {
    Rig& rig = Root().AddChild("rig").Add<Rig>(kDummyRig);
    const auto chest = [&] {
        list.Begin(kScreen.max);
        rig.Draw({list, kUpright, kUpright, 1});
        // kUpright sends (x, y) to (100 + x, 150 - y), so this pixel shows the drawing's point (0,
        // 50), inside the body.
        return Rasterise(list).At(100, 100);
    };
    EXPECT_EQ(chest(), kRed);
    rig.SetSkin("blue");
    EXPECT_EQ(chest(), kBlue);
    rig.color = Color::Hex(0xffff80);
    // The tint multiplies each channel: the blue skin's 255 times 0x80 / 255 leaves 128.
    EXPECT_EQ(chest(), (Pixel{0, 0, 128, 255}));
    rig.SetFill(Color::Hex(0x00ff00), 1);
    EXPECT_EQ(chest(), kGreen);
}

TEST_F(DrawingTest, ARigThatFadesAsOneHidesWhatItsFrontPiecesCover) {
    Rig& rig = Root().AddChild("rig").Add<Rig>(kDummyRig);
    rig.fadesAsOne = true;
    rig.color.a = 0.4f;
    rig.SetFill(Color::Hex(0x00ff00), 1);  // Over the red body.
    rig.Draw({list, kUpright, kUpright, 1});
    // Added after the rig, this square must come out at full strength, so nothing of the rig's
    // fade may linger in the list.
    Fill({{0, 0}, {10, 10}}, Color::Hex(0x0000ff));
    const Raster frame = Rasterise(list);
    // 0.4 * 255 = 102, the share of a single layer. Two green layers blended one after the other
    // would give 163, and red from below would show in the first channel.
    EXPECT_EQ(frame.At(100, 100), (Pixel{0, 102, 0, 255}));
    EXPECT_EQ(frame.At(5, 5), kBlue);
}

TEST_F(DrawingTest, StretchedEdgesHaveNoDarkFringe) {
    Fill(kScreen, Color::Hex(0xff0000));
    // Body bounds that end at x = 20 and y = 100 put the edges on screen, at -50 + 7.3 * 20 = 96
    // across and 7.3 * 10 = 73 down. Their half-clear pixels are magnified there, and any black
    // mixed into them would darken the red.
    list.Add("fixtures/shapes/body", Affine::From({-50, 0}, 0, {7.3f, 7.3f}) * Affine::From({0, -90}),
             kWhite);
    EXPECT_THAT(Rasterise(list).pixels, Each(kRed));
}

// The tiles are half clear so that both faults show. A pixel covered once has 0.4 * 255 = 102 of
// green, one in a gap has 0 and one covered twice has 163. The turn and the odd scale make the
// seams run across pixels at many offsets.
TEST_F(DrawingTest, TilesJoinWithoutGapOrOverlap) {
    const Affine askew = Affine::From({-100.5f, -150}, 20, {0.37f, 0.37f});
    for (float x = 0; x < 1600; x += 100) {
        for (float y = 0; y < 1200; y += 100) {
            list.AddPart("fixtures/shapes/tile", DrawList::kWhole, {{x, y}, {x + 100, y + 100}}, askew,
                         kWhite.WithAlpha(0.4f));
        }
    }
    EXPECT_THAT(Rasterise(list).pixels, Each(Pixel{0, 102, 0, 255}));
}

TEST_F(DrawingTest, BlendsClipsAndGradients) {
    Fill(kScreen, Color::Hex(0x640000));
    Fill({{0, 0}, {10, 10}}, Color::Hex(0x00ff00, 0.2f));
    Fill({{10, 0}, {20, 10}}, Color::Hex(0xc8c800), Blend::Additive);
    Fill({{20, 0}, {30, 10}}, Color::Hex(0x0000ff, 0.2f), Blend::Opaque);
    // The clip holds for what is added from here on; the fills above lie outside it and still
    // show.
    list.SetClip(Rect{{100, 0}, {150, 300}});
    list.AddPart(Picture::White(), DrawList::kWhole, kScreen, {}, kBlack, Blend::Alpha, Color::Hex(0x0000c8));
    const Raster frame = Rasterise(list);
    // A fifth of green over red 100 leaves 100 * 0.8 = 80 and adds 255 * 0.2 = 51.
    EXPECT_EQ(frame.At(5, 5), (Pixel{80, 51, 0, 255}));
    // Adding 200 to 100 stops at 255 instead of wrapping round.
    EXPECT_EQ(frame.At(15, 5), (Pixel{255, 200, 0, 255}));
    // Blend::Opaque ignores the alpha of 0.2.
    EXPECT_EQ(frame.At(25, 5), kBlue);
    // The clip takes in its left edge, 100, but not its right edge, 150, so both pixels keep the
    // background.
    EXPECT_EQ(frame.At(99, 50), frame.At(150, 50));
    // The gradient runs down the whole area, not down the clip: from 0 to 200 over 200 rows, it
    // gives 50 at row 50.
    EXPECT_NEAR(frame.At(100, 50)[2], 50, 1);
    EXPECT_NEAR(frame.At(149, 150)[2], 150, 1);
}

TEST_F(DrawingTest, ASlicedPictureKeepsItsBordersAndCanBePartlyFilled) {
    // The borders stay 8 pixels wide at this size, hence the changes of colour at x = 8 and y =
    // 192. Half filled means cut off at x = 100, not squeezed, so the right border does not
    // appear.
    list.AddSliced("fixtures/shapes/panel", kScreen, {}, kWhite, 0.5f);
    const Raster frame = Rasterise(list);
    for (const auto& [x, y, pixel] : {std::tuple{7, 100, kRed},
                                      {8, 100, kBlue},
                                      {50, 191, kBlue},
                                      {50, 192, kRed},
                                      {99, 100, kBlue},
                                      {100, 100, kDark}}) {
        EXPECT_EQ(frame.At(x, y), pixel) << x << ", " << y;
    }
}

TEST_F(DrawingTest, TextIsMeasuredByCharactersLinesAndKerning) {
    const auto measure = [](std::string_view text) { return Font::Measure(text, {}, 0); };
    const Vec2 word = measure("Bramble");
    EXPECT_THAT(measure("hop\nBramble"), IsAt(word.x, 2 * word.y));
    // One and a half words of room hold a single word a line. The width equals that of the bare
    // word, so the space at a break does not count.
    EXPECT_THAT(Font::Measure("Bramble Bramble Bramble", {.wraps = true}, 1.5f * word.x),
                IsAt(word.x, 3 * word.y));
    EXPECT_LT(measure("AV").x, measure("A").x + measure("V").x - 0.5f);
    EXPECT_EQ(measure("é").x, measure("e").x);
    EXPECT_NE(measure("…").x, measure("?").x);
    EXPECT_EQ(measure("語").x, measure("?").x);
    // The first two of the three UTF-8 bytes of an ellipsis: a broken character measures as one
    // question mark, not one for each byte.
    EXPECT_EQ(measure("\xe2\x80").x, measure("?").x);
}

TEST_F(DrawingTest, TextIsAlignedAndShrunkIntoItsBox) {
    constexpr Rect kBox{{-80, 20}, {80, 80}};
    const auto ink = [&](std::string_view text, TextStyle style) {
        list.Begin(kScreen.max);
        // An outline would widen the ink that is measured.
        style.outlined = false;
        Font::Draw(list, text, style, kBox, kUpright, kWhite, kWhite);
        return Ink();
    };
    // On screen the box spans 20 to 180 across and 70 to 130 down, which makes its centre (100,
    // 100).
    EXPECT_THAT(ink("H", {}).Centre(), IsAt(100, 100, 1.5f));
    EXPECT_NEAR(ink("H", {.align = Align::Left}).min.x, 20, 5);
    EXPECT_NEAR(ink("H", {.align = Align::Right}).max.x, 180, 5);
    for (const bool wraps : {false, true}) {
        const Rect drawn = ink("Far too many words for a box as small as this", {.wraps = wraps});
        EXPECT_EQ(drawn.Within((kUpright * kBox).Grown(2)), drawn);
        EXPECT_GT(drawn.Size().x, 120);
        // On one line the text has to shrink until it is at most 30 pixels high; wrapped, it can
        // stay larger and fill more of the box.
        EXPECT_EQ(drawn.Size().y > 30, wraps);
    }
}

TEST_F(DrawingTest, NoOutlineCutsIntoALetter) {
    // A black outline cannot be seen on the black ground, so it can change a pixel only where it
    // covers a neighbouring letter. Equal frames prove that it never does.
    const auto letters = [&](bool outlined) {
        list.Begin(kScreen.max);
        Font::Draw(list, "WAVY", {.size = 60, .outlined = outlined}, {{-99, 0}, {99, 99}}, kUpright,
                   Color::Hex(0x00ff00), kBlack);
        return Rasterise(list).pixels;
    };
    EXPECT_TRUE(letters(true) == letters(false));
}

}  // namespace
