/*
 * Checks the analytics that end up as lines of JSON in the data folder. Events come from the
 * SendLogEvent function, from a MyFirebase component or from stored coins, and the tests read them
 * back from the file. They cover what happens before analytics is ready, how the file is kept
 * within its size, and what a file that can't be opened costs the game.
 */
#include <sys/stat.h>
#include <unistd.h>

#include "core/progress/DataPlayer.h"
#include "engine/outside/Outside.h"
#include "platform/services/FileAnalytics.h"
#include "services/analytics/MyFirebase.h"
#include "services/analytics/ProjectFirebase.h"
#include "support/Files.h"
#include "support/StartedGameTest.h"

using namespace testing;

class AnalyticsTest : public StartedGameTest {
protected:
    std::filesystem::path File() const { return DataFolder() / "analytics.jsonl"; }
};

TEST_F(AnalyticsTest, EventsAreDroppedUntilReadyAndThenWrittenOneALine) {
    Launch({"--now", "2031-04-09T17:05:00"});
    auto& smallFront = Engine::Current().scenes.Root().AddChild("Small").Add<MyFirebase>();
    // This event and the next come before the start is complete and must leave no trace in the
    // file.
    SendLogEvent("TOO_EARLY");
    smallFront.SendEventAppOpen();
    Step(kTicksToStart);
    smallFront.SendEventAppOpen();
    Do("clock 15");
    // The quotes and the line break must be escaped, or the event would not stay on one line.
    SendLogEvent("DIE", "Position", "\"3\"\n");
    Do("clock 3600");
    smallFront.SendLogEvent("BACK");
    EXPECT_EQ(ReadFile(File()), R"({"time":"2031-04-09T17:05:00","event":"app_open"}
{"time":"2031-04-09T17:05:15","event":"DIE","parameters":{"Position":"\"3\"\n"},"session":"2031-04-09T17:05:00"}
{"time":"2031-04-09T18:05:15","event":"BACK"}
)");
}

TEST_F(AnalyticsTest, StoringCoinsReportsTheNetChangeAFrameLater) {
    Preset("Coin", 100);
    Start();
    // Storing 100 again reports nothing, 120 earns 20 and 117 spends 3, so three stores give two
    // events. Earnings are written as 20.0, spending as a plain 3.
    for (const int coins : {100, 120, 117}) {
        DataPlayer::coin = coins;
        DataPlayer::Set(DataPlayer::Species::coin);
    }
    EXPECT_THAT(Events(), IsEmpty());
    Step();
    EXPECT_THAT(Events(), ElementsAre("earn_virtual_currency", "spend_virtual_currency"));
    EXPECT_THAT(ReadFile(File()), AllOf(HasSubstr(R"({"coin":20.0})"), HasSubstr(R"({"coin":3})")));
}

TEST_F(AnalyticsTest, TheFileIsCappedAndKeepsTheNewestEvents) {
    // Ten bytes below the cap, so the very first event no longer fits.
    WriteFile(File(), std::string(FileAnalytics::kMaxBytes - 10, 'x'));
    Start();
    const std::string padding(1000, 'p');
    for (int i = 0; i < 1500; ++i) SendLogEvent("EVENT_" + std::to_string(i), "Padding", padding);
    EXPECT_LE(std::filesystem::file_size(File()), FileAnalytics::kMaxBytes);
    EXPECT_LE(std::filesystem::file_size(DataFolder() / "analytics.old.jsonl"), FileAnalytics::kMaxBytes);
    EXPECT_THAT(ReadFile(File()), HasSubstr("EVENT_1499"));
}

TEST_F(AnalyticsTest, FilesThatCannotBeWrittenCostOneLineEach) {
    // A file placed beneath the name makes the name itself a folder, which can't be opened for
    // writing. The inbox is blocked the other way round, by a file where a folder belongs.
    WriteFile(File() / "in the way", "");
    WriteFile(DataFolder() / "reminder.json" / "in the way", "");
    WriteFile(DataFolder() / "inbox", "not a folder");
    Start();
    for (int i = 0; i < 3; ++i) SendLogEvent("LOST");
    AwaitScene("HomeScene");
    EXPECT_EQ(LinesWith("analytics: cannot write"), 1);
    EXPECT_EQ(LinesWith("reminder: cannot write"), 1);

    // Writing must resume once the way is clear, without a restart.
    std::filesystem::remove_all(File());
    SendLogEvent("KEPT");
    EXPECT_THAT(ReadFile(File()), HasSubstr("KEPT"));
}

// Opening a named pipe with nobody at its other end would wait for good.
TEST_F(AnalyticsTest, APipeAtTheFilesNameIsAFileThatCannotBeWritten) {
    // The pipe must be there before the game starts. The child process exits with 0 only if it
    // logged the fault exactly once; ended by the alarm, it has no exit code and the test fails.
    ASSERT_EQ(mkfifo(File().c_str(), 0600), 0);
    // Should it wait after all, the alarm ends the process of its own that tries it.
    ASSERT_EXIT((alarm(5), Start(), SendLogEvent("LOST"),
                 std::exit(LinesWith("analytics: cannot write " + File().string()) == 1 ? 0 : 1)),
                ExitedWithCode(0), "");
}
