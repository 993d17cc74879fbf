#include <sstream>

#include "support/GameTest.h"
#include "support/Process.h"

using namespace testing;

namespace {

/// A program that the game starts, such as the opener of a link, may outlive it. Were it handed the folder's
/// lock, the next start would be turned away as "in use"; handed a file, it could write into it.
class StartedProgramTest : public GameTest {};

TEST_F(StartedProgramTest, IsHandedNothingInTheDataFolder) {
    Launch();
    AwaitScene("HomeScene");
    Tap("HomeScene.OnTapToPlay");
    Step(2 * kSecond);
    ASSERT_GT(file_size(DataFolder() / "analytics.jsonl"), 0U);

    // The one with which the shell read the list is closed by then.
    Process lister({"sh", "-c", R"(for f in /proc/$$/fd/*; do readlink "$f" || true; done)"});
    ASSERT_EQ(lister.Wait(), 0) << lister.Errors();
    const std::string folder = weakly_canonical(DataFolder());
    std::vector<std::string> listed, held;
    std::istringstream lines(lister.Output());
    for (std::string line; std::getline(lines, line);) {
        listed.push_back(line);
        if (line == folder || line.starts_with(folder + '/')) held.push_back(line);
    }
    // It lists at least where its own output goes.
    ASSERT_THAT(listed, Contains(EndsWith("/out")));
    EXPECT_THAT(held, IsEmpty()) << lister.Output();
}

}  // namespace
