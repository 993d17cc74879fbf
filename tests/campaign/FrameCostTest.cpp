/*
 * Holds the frames of the campaign's levels, one theme to a test and at each listed screen shape,
 * to limits on draw calls, screens of fill and texture memory, and lets no texture page carry
 * another theme's name.
 */
#include "routes/FrameCost.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/Theme.h"

namespace {

class FramesOfPlay : public testing::TestWithParam<std::string_view> {};

TEST_P(FramesOfPlay, StayWithinTheBudgetAndDrawNothingOfAnotherTheme) {
    constexpr int kStride = 15;
    // Near the budget every frame is looked at, for a peak of fill may last only a tick or two.
    constexpr float kScreens = 2.5f, kClose = kScreens - 0.25f;
    for (const TestLevel& level : CampaignLevels()) {
        if (level.theme != GetParam()) continue;
        for (const Vec2 screen : kScreenShapes) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", NameOf(level), screen.x, screen.y));
            // The stride samples one frame in 15, but kClose is 2.25 against a limit of 2.5, so
            // within the last quarter screen below the limit no frame is skipped.
            const FrameCost cost = MeasureFrames(level, screen, kStride, kClose);
            EXPECT_LE(cost.drawCalls, 30);
            EXPECT_THAT(cost.screens, testing::AllOf(testing::Ge(1), testing::Le(kScreens)));
            EXPECT_LE(cost.textureMiB, 40);
            for (const std::string_view other : kThemeNames) {
                if (other == level.theme) continue;
                EXPECT_THAT(cost.pages, testing::Each(testing::Not(testing::HasSubstr(other))));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Campaign, FramesOfPlay, testing::ValuesIn(kThemeNames),
                         [](const auto& theme) { return std::string(theme.param); });

}  // namespace
