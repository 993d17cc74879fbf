/*
 * Plays a shadow wave for three seconds in each theme and at three screen sizes, then builds one
 * frame and holds its painted area and its number of batches to fixed limits.
 */
#include <fmt/format.h>

#include "core/Theme.h"
#include "engine/camera/Screen.h"
#include "engine/render/FrameBuilder.h"
#include "support/GameTest.h"

namespace {

using FrameBudgetTest = GameTest;

// The veil makes these the dearest frames of the game.
TEST_F(FrameBudgetTest, AShadowWaveStaysWithinTheBudgetInEveryTheme) {
    constexpr std::string_view kLevel = R"(
[[wave]]
mode = "NORMAL"
shadow = true
grid = ['''
.............####...............
.......oo...........##..........
.........S..o.o.....##........F.
##############..################
##############..################
##############..################
''']
)";
    for (const std::string_view theme : kThemeNames) {
        // Three shapes of screen: 16:9, 20:9 and 4:3.
        for (const char* size : {"1280x720", "1600x720", "1024x768"}) {
            SCOPED_TRACE(fmt::format("{} at {}", theme, size));
            LaunchLevel(kLevel, {"--level", fmt::format("{}:1", theme), "--size", size});
            Step(3 * kSecond);
            FrameBuilder frames;
            const DrawList& frame = frames.Build(Screen::Pixels());
            // Coverage counts in screens, so 2.5 lets a pixel be painted two and a half times on
            // average.
            EXPECT_LE(frame.Coverage(), 2.5f);
            EXPECT_LE(frame.Batches().size(), 30u);
        }
    }
}

}  // namespace
