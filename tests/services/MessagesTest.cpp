/*
 * Drops JSON files into the game's inbox folder, lets the game tick, and checks the stored notice,
 * the log lines and what became of the file. The fixture starts a game and brings it to the home
 * scene before each of its tests; Push then delivers one message, and StoredNotice reads back what
 * was kept. Further tests cover the filter for links and the hour and file of the reminder.
 */
#include <nlohmann/json.hpp>
#include <set>

#include "services/messages/CloudMessage.h"
#include "services/messages/ProjectNotification.h"
#include "services/messages/UpdateNotice.h"
#include "support/BytesRead.h"
#include "support/Files.h"
#include "support/StartedGameTest.h"

using namespace testing;

class MessagesTest : public StartedGameTest {
protected:
    void SetUp() override {
        Start();
        ReachEmptyHome();
    }
    std::filesystem::path Inbox() const { return DataFolder() / "inbox"; }
    // Old log lines are forgotten first, so that a later LinesWith counts only what this message
    // caused.
    void Push(std::string_view text) {
        ForgetLines();
        WriteFile(Inbox() / "message.json", text);
        Step(kSecond);
    }
    // The order is version, title, content, link, which the expected lists rely on. A key that was
    // never stored reads as an empty string.
    static std::vector<std::string> StoredNotice() {
        return {Store::GetString("VERSION_UPDATE"), Store::GetString("TITLE_UPDATE"),
                Store::GetString("CONTENT_UPDATE"), Store::GetString("LINK_UPDATE")};
    }
};

TEST_F(MessagesTest, ANewerVersionRaisesTheNoticeOnceAndIsStored) {
    Push(R"({"version":"1.6","title":"New","message":"More","link_update":"https://example.org/a"})");
    EXPECT_TRUE(CloudMessage::instance->notification);
    // The stored text outlives the restart but the flag does not come back, so one message raises
    // one notice.
    Restart();
    Step(kSecond);
    EXPECT_FALSE(CloudMessage::instance->notification);
    EXPECT_THAT(StoredNotice(), ElementsAre("1.6", "New", "More", "https://example.org/a"));

    // A newer version replaces all four values: the missing title and text become empty instead of
    // keeping "New" and "More", and a link that is a plain path is dropped.
    Push(R"({"version":"2","link_update":"/usr/bin/xterm"})");
    EXPECT_THAT(StoredNotice(), ElementsAre("2", "", "", ""));
}

TEST_F(MessagesTest, AnyOtherMessageChangesNothing) {
    // Each text is paired with part of the one log line it must cause. Versions are text holding a
    // plain number: "1.0" and "0.9" are readable but not newer, "1,5", "1.2.3" and "inf" are
    // unreadable, and a bare 2 has the wrong type. The last row is good JSON, refused for the 1
    // MiB of spaces behind it.
    const std::pair<std::string, const char*> cases[]{
        {R"({"title":"No version"})", "Key Null"},
        {R"({"version":"1.0"})", "Version was Updated"},
        {R"({"version":"0.9"})", "Version was Updated"},
        {R"({"version":"1,5"})", "FormatException"},
        {R"({"version":"1.2.3"})", "FormatException"},
        {R"({"version":"inf"})", "FormatException"},
        {R"({"version":2})", "is rejected"},
        {R"({"version":"2")", "is rejected"},
        {std::string(30000, '['), "is rejected"},
        {R"({"version":"2"})" + std::string(1 << 20, ' '), "is rejected"},
    };
    for (const auto& [text, line] : cases) {
        SCOPED_TRACE(text.substr(0, 40));
        Push(text);
        // Another second beyond the one in Push would show a second line if the message were
        // handled twice.
        Step(kSecond);
        EXPECT_EQ(LinesWith(line), 1);
        EXPECT_FALSE(CloudMessage::instance->notification);
        EXPECT_THAT(StoredNotice(), Each(""));
        EXPECT_FALSE(std::filesystem::exists(Inbox() / "message.json"));
    }
}

TEST_F(MessagesTest, AMessageThatIsStillBeingWrittenIsWaitedFor) {
    const std::string message = R"({"version":"3","title":"Slowly"})";
    // Writes the 32 characters in 33 steps, from an empty file to the whole text, with 10 ticks
    // after each.
    for (size_t length = 0; length <= message.size(); ++length) {
        WriteFile(Inbox() / "slow.json", message.substr(0, length));
        Step(10);
    }
    Step(kSecond);
    EXPECT_THAT(StoredNotice(), ElementsAre("3", "Slowly", "", ""));
}

// One that opens but fails to read, as on a failing disk, or one far longer than any message: neither ends
// the game nor is read whole on the main thread, and the line says why it was set aside.
TEST_F(MessagesTest, AFileThatCannotBeReadOrIsHugeIsRejectedWithItsReason) {
    constexpr uintmax_t kHuge = uintmax_t{64} << 20;
    const auto file = Inbox() / "news.json", rejected = Inbox() / "news.json.rejected";
    const struct {
        const char* what;
        std::function<void()> put;
        std::string line;
    } rows[]{
        {"a link to a file that cannot be read", [&] { create_symlink("/proc/self/mem", file); },
         "cannot read " + file.string() + ": Input/output error"},
        {"a huge file",
         [&] {
             WriteFile(file, R"({"version":"2"})");
             // Growing the file leaves a hole that reads as zeros, so 64 MiB takes hardly any disk
             // space.
             resize_file(file, kHuge);
         },
         "too long"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ForgetLines();
        row.put();
        const size_t before = BytesRead();
        Step(kSecond);
        // The count includes whatever else the process reads meanwhile, so the bound is a generous
        // 16 MiB, still far below the whole file.
        EXPECT_LT(BytesRead() - before, kHuge / 4);
        EXPECT_EQ(LinesWith("inbox: news.json is rejected: " + row.line), 1);
        // symlink_status looks at the link itself; plain exists() would follow it to its target.
        EXPECT_FALSE(exists(symlink_status(file)));
        EXPECT_TRUE(exists(symlink_status(rejected)));
        EXPECT_THAT(StoredNotice(), Each(""));
        remove(rejected);
    }
}

// A link comes back unchanged or as an empty string. The scheme may be in capitals, but a leading
// space, a line break or a longer scheme such as httpx is refused.
TEST(UpdateNotice, OnlyWebAndStoreLinksAreKept) {
    for (const char* link : {"http://a.example", "HTTPS://a.example/?b=c", "market://details?id=a"}) {
        EXPECT_EQ(UpdateNotice::SafeLink(link), link);
    }
    for (const char* link :
         {"", "file:///bin/sh", "/bin/sh", "mailto:a@b", " https://a", "httpx://a", "https://a\nb"}) {
        EXPECT_EQ(UpdateNotice::SafeLink(link), "");
    }
}

TEST_F(MessagesTest, TheReminderFallsInsideItsWindow) {
    const struct {
        int hourNow, endTime, earliest, latest;
    } cases[]{{7, 20, 27, 36}, {22, 20, 36, 45}, {10, 20, 24, 24}, {20, 20, 24, 24}, {7, 10, 27, 27}};
    // With one day to wait and a window from 10 to 20, 7 o'clock gives 24 + 10 - 7 = 27 up to 24 +
    // 19 - 7 = 36 hours: the end hour is not drawn. At 22 the window has passed, so its next
    // opening counts, 36 to 45. Inside the window it is exactly 24, and a window of no length
    // gives its start.
    for (const auto& [hourNow, endTime, earliest, latest] : cases) {
        std::set<int64_t> hours;
        // The hour is drawn at random. With ten possible hours, 300 draws miss the first or last
        // of them with a chance of about 1 in 10^13.
        for (int i = 0; i < 300; ++i)
            hours.insert(ProjectNotification::HoursUntilReminder({1, 10, endTime}, hourNow));
        EXPECT_EQ(*hours.begin(), earliest) << hourNow;
        EXPECT_EQ(*hours.rbegin(), latest) << hourNow;
    }
}

TEST_F(MessagesTest, EveryStartCancelsTheReminderAndSchedulesANewOne) {
    const std::filesystem::path file = DataFolder() / "reminder.json";
    ASSERT_TRUE(std::filesystem::exists(file));
    // Checked before the first tick: the launch alone removes the old reminder, and the tick after
    // it writes the new one.
    Launch({"--now", "2031-12-31T15:20:00"});
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(Store::GetInt("NOTIFICATION"), 0);
    Step();
    const auto reminder = nlohmann::json::parse(ReadFile(file));
    EXPECT_EQ(reminder["due"], "2032-01-01T15:20:00");
    EXPECT_NE(reminder["title"], "");
    EXPECT_EQ(Store::GetInt("NOTIFICATION"), 1);
}
