/*
 * Checks the command line from both sides. Good options are parsed in the test's own process and
 * compared field by field. Bad ones are given to the built programs, because there the exit status
 * and the single line on the error stream are what counts.
 */
#include "app/Options.h"

#include <gmock/gmock.h>

#include "support/Process.h"

using namespace testing;
using namespace std::chrono;

namespace {

TEST(Options, AreReadIntoTheLaunch) {
    // The level file named here is no level at all: parsing accepts a file that exists and leaves
    // its contents alone.
    const Options options = *Options::Parse(
        Options::Program::Playtest, {"--size", "800x600", "--level-file", TESTS_DIR "/CMakeLists.txt",
                                     "--level", "snow:10", "--seed", "9", "--now", "2024-02-29T23:59:58",
                                     "--time-url", "time", "--remote-config", "remote", "--data", "a b"});
    EXPECT_EQ(options.screenSize, (Vec2{800, 600}));
    EXPECT_THAT(*options.launch.testLevel, FieldsAre("snow", 10, TESTS_DIR "/CMakeLists.txt"));
    EXPECT_EQ(options.seed, 9u);
    // Two seconds before 1 March is 23:59:58 on 29 February, so this also shows that the leap day
    // is accepted. The time is read as local time.
    EXPECT_EQ(options.now, local_days(2024y / 3 / 1) - 2s);
    EXPECT_EQ(options.launch.timeUrl, "time");
    EXPECT_EQ(options.launch.remoteConfigUrl, "remote");
    EXPECT_EQ(options.dataFolder, "a b");
}

TEST(Options, ABadOneGivesOneLineAndStatusTwo) {
    // The last word of each command is the one the message has to repeat, so a new row must end
    // with its bad part. Several rows sit right at a limit: snow has a level 10 but no 11, 2025
    // has no 29 February, and a day has no hour 24.
    const std::vector<std::string> commands[] = {
        {"playtest", "--size", "1280"},
        {"playtest", "--size", "0x720"},
        {"playtest", "--size", "99999999999x720"},
        {"playtest", "--level", "sea:1"},
        {"playtest", "--level", "snow:11"},
        {"playtest", "--level", "snow:0"},
        {"playtest", "--level", "tutorial:2"},
        {"playtest", "--level-file", "/no/such/level.toml"},
        {"playtest", "--now", "2025-02-29T00:00:00"},
        {"playtest", "--now", "2025-02-28T24:00:00"},
        {"playtest", "--seed", "many"},
        {"playtest", "--data"},
        {"bramblehop", "--level", "snow"},
        {"bramblehop", "--seed"},
    };
    for (std::vector<std::string> command : commands) {
        SCOPED_TRACE(PrintToString(command));
        // The rows hold bare program names; here the name becomes the path of the built program.
        command[0] = Process::Built(command[0]);
        Process program(command);
        EXPECT_EQ(program.Wait(), 2);
        // The pattern must match the whole error output, so a second line or an empty one fails.
        EXPECT_THAT(program.Errors(), AllOf(HasSubstr(command.back()), MatchesRegex("[^\n]+\n")));
        EXPECT_EQ(program.Output(), "");
    }
}

}  // namespace
