/*
 * Builds a frame of overlapping pictures, lets OverdrawTrimmer copy it into a second list without
 * what is hidden, and rasterises both. The trimmed list must cover far fewer pixels and still look
 * the same.
 */
#include <gmock/gmock.h>

#include "draw/Rasteriser.h"
#include "engine/render/OverdrawTrimmer.h"

namespace {

TEST(Overdraw, TrimmingSavesPixelsAndChangesNone) {
    constexpr Vec2 kScreen{500, 281};
    const auto at = [](Vec2 pixel, float mirror = 1, float degrees = 0) {
        // The negative height turns drawings upright, as their y points up and the screen's points
        // down; a `mirror` of -1 also flips them sideways.
        return Affine::From(pixel, degrees, {0.26f * mirror, -0.26f});
    };
    DrawList frame;
    frame.Begin(kScreen);
    frame.Add("forest/backdrop/sky", at({-10, 140}), kWhite, Blend::Opaque);
    frame.Add("forest/backdrop/distance", at({-33.3f, 140}), kWhite);
    frame.Add("house/backdrop/middle", at({560.7f, 150.5f}, -1), kWhite);
    frame.AddPart("forest/backdrop/near", {{0.3f, 0}, {0.8f, 1}}, {{0, -600}, {1200, 320}}, at({120.4f, 170}),
                  kWhite);
    frame.Add("forest/terrain/inside", at({-150, 200}), kWhite);
    // None of these may hide anything: half clear, added, fading upward and turned.
    frame.Add("forest/terrain/inside", at({400, 10}), kWhite.WithAlpha(0.5f));
    frame.Add("forest/terrain/inside", at({300, -100}), kWhite, Blend::Additive);
    frame.AddPart("forest/terrain/inside", DrawList::kWhole, {{}, {300, 300}}, at({20, 100}), kWhite,
                  Blend::Alpha, kWhite.WithAlpha(0));
    frame.Add("forest/terrain/inside", at({430, 190}, 1, 30), kWhite);

    DrawList trimmed;
    trimmed.Begin(kScreen);
    OverdrawTrimmer().Trim(frame, trimmed);

    // At least two fifths of the drawn area must go, so a trimmer that merely copied the list
    // would fail.
    EXPECT_LT(trimmed.Coverage(), frame.Coverage() * 0.6f);
    const Raster whole = Rasterise(frame), cut = Rasterise(trimmed);
    int worst = 0;
    for (size_t i = 0; i < whole.pixels.size(); ++i) {
        // Alpha is left out; both lists began with the same size, so one index fits both rasters.
        for (size_t channel = 0; channel < 3; ++channel)
            worst = std::max(worst, std::abs(whole.pixels[i][channel] - cut.pixels[i][channel]));
    }
    EXPECT_LE(worst, 2);
}

}  // namespace
