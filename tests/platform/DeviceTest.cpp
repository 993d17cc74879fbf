/*
 * Checks two parts of the desktop platform: opening links and turning frame times into ticks. For
 * links a small script takes the place of xdg-open and records its arguments. The clock is fed
 * made-up frame lengths, so no real time passes.
 */
#include <gmock/gmock.h>

#include "platform/DesktopDevice.h"
#include "platform/TickClock.h"
#include "support/Files.h"
#include "support/Process.h"

using namespace std::chrono;

namespace {

TEST(DesktopDevice, OpensOnlyWebLinksAndWithoutAShell) {
    const TemporaryFolder programs;
    const auto opener = programs.Path() / "xdg-open", opened = programs.Path() / "opened";
    // Writes each argument followed by a bar, so a link that had been split would show more than
    // one bar.
    WriteFile(opener, fmt::format("#!/bin/sh\nprintf '%s|' \"$@\" >> {}\n", opened.string()));
    permissions(opener, std::filesystem::perms::owner_all);
    // Copied into a string, because setenv may invalidate what getenv returned.
    const std::string path = std::getenv("PATH");
    setenv("PATH", programs.Path().c_str(), 1);

    // Holds a command substitution, a semicolon, quotes and blanks, all of which a shell would act
    // on.
    const std::string link = "https://example.org/?a=$(id); b='c d'";
    DesktopDevice device;
    for (const char* refused : {"/bin/sh", "file:///bin/sh", "--help", ""}) device.OpenUrl(refused);
    device.OpenUrl(link);
    setenv("PATH", path.c_str(), 1);
    // The opener may still be running when OpenUrl returns, so the test waits for the end of the
    // link.
    ASSERT_TRUE(Eventually([&] { return ReadFile(opened).ends_with("d'|"); }));
    // Comparing the whole file also shows that none of the refused links reached the opener.
    EXPECT_EQ(ReadFile(opened), link + "|");
}

TEST(TickClock, GivesSixtyTicksASecondOnEveryDisplayAndForgivesStalls) {
    for (const double rate : {24.0, 59.94, 60.0, 75.0, 144.0, 240.0}) {
        TickClock clock;
        int ticks = 0;
        for (int frame = 1; frame <= 1000; ++frame) {
            ticks += clock.Advance(TickClock::Seconds(1 / rate));
            // Ticks and blend together must equal the time passed. At 144 frames a second frame 12
            // makes exactly 5 ticks, and frame 13 makes 5 and a blend of about 0.417.
            ASSERT_NEAR(ticks + double(clock.Blend()), frame * 60 / rate, 1e-4) << rate;
        }
        EXPECT_EQ(clock.Advance(1h), TickClock::kMostTicksAtOnce);
        // What a stall leaves beyond the limit is dropped. Otherwise this call, in which no time
        // passes, would still give ticks.
        EXPECT_EQ(clock.Advance(0s), 0);
    }
}

}  // namespace
