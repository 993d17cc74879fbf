#include "engine/base/Log.h"
#include "engine/outside/AnalyticsClient.h"
#include "engine/outside/Outside.h"
#include "platform/services/FileAnalytics.h"
#include "support/Files.h"
#include "support/GameTest.h"
#include "support/Process.h"

using namespace testing;

namespace {

/// The data folder deleted under the game, and another copy started on the one made in its place: the store,
/// the analytics and the inbox all leave that one alone.
class TakenOverFolderTest : public GameTest {
protected:
    TakenOverFolderTest() {
        Log::SetSink([this](Log::Level, std::string_view line) { logged.emplace_back(line); });
    }
    ~TakenOverFolderTest() override {
        Quit();
        Log::SetSink({});
    }

    std::vector<std::string> logged;
};

TEST_F(TakenOverFolderTest, NothingMoreIsWrittenIntoTheFolderOfTheOtherCopy) {
    Launch();
    AwaitScene("HomeScene");
    std::filesystem::remove_all(DataFolder());
    Process another({Process::Built("playtest"), "--data", DataFolder()});
    another.Send("step 120\n");
    ASSERT_TRUE(Eventually([&] { return another.Output().ends_with('\n'); }));
    WriteFile(DataFolder() / "inbox/news.json", R"({"version": "99.0", "message": "for the other copy"})");
    const auto itsOwn = FolderContents(DataFolder());

    // A change to save, an event that fills the analytics file so that it would start another, and time for
    // the inbox to be looked at.
    Store::SetInt("Coin", 1534);
    Outside::Find<AnalyticsClient>()->LogEvent(std::string(FileAnalytics::kMaxBytes, 'x'), std::nullopt);
    Step(2 * kSecond);
    Quit();
    EXPECT_EQ(FolderContents(DataFolder()), itsOwn);
    EXPECT_THAT(logged, Contains(HasSubstr("was taken over by another copy of the game")).Times(1));
}

}  // namespace
