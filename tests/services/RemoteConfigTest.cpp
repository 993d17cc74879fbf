/*
 * Starts the game with a remote configuration, served by a LoopbackServer or named by a file URL,
 * and compares the four records of GameConfig with what they should have become. SetUp first
 * starts without a URL and keeps the result in builtIn, the state to which a refused record or a
 * failed fetch must lead. Records() turns the live configuration into JSON so that whole states
 * can be compared at once. Log lines are forgotten before a start whose messages are counted.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>
#include <algorithm>
#include <atomic>
#include <nlohmann/json.hpp>
#include <thread>

#include "core/config/GameConfig.h"
#include "engine/assets/DataNode.h"
#include "engine/base/InputError.h"
#include "platform/CurlHttpClient.h"
#include "platform/TemporaryFolder.h"
#include "services/LoopbackServer.h"
#include "support/BytesRead.h"
#include "support/Files.h"
#include "support/StartedGameTest.h"

class RemoteConfigTest : public StartedGameTest {
protected:
    using Values = nlohmann::json;

    // The names differ in case from the record's own and one is unknown: case does not matter, and
    // an unknown field is passed over. The result is 40 in fifth place and 0 in the nine others.
    static constexpr char kPlayAds[] = R"({"menuads":{"PLAYADSPERCENT":40,"unknown":[]}})";

    void SetUp() override {
        Start();
        builtIn = Records();
    }
    // The server lives only for this call, so its answer has to arrive before Start returns.
    void StartWith(const std::string& body, int status = 200) {
        const LoopbackServer server("/config", status, body);
        ForgetLines();
        Start({"--remote-config", server.Url()});
    }
    template <class Record>
    static Values Numbers(const Record& record) {
        // The numbers follow the order of Fields(), on which every expected list in these tests
        // depends.
        Values numbers;
        for (const auto& field : Record::Fields()) numbers.push_back(record.*field.member);
        return numbers;
    }
    static Values Records() {
        const GameConfig& config = *GameConfig::Instance;
        // Explicitly an array, so that a configuration without rewards compares as [] and not as
        // null.
        Values days = Values::array();
        // As the number comes first, the JSON library makes each pair a list such as [7,"alives"]
        // and not an object.
        for (const auto& [value, sort] : config.rewards) days.push_back({value, sort});
        return {{"rate", Numbers(config.percentRate)},
                {"ads", Numbers(config.percentAds)},
                {"notification", Numbers(config.percentNotification)},
                {"days", days}};
    }

    Values builtIn;
};

TEST_F(RemoteConfigTest, ReplacesTheFourRecordsWholeAndOnlyForThisRun) {
    // Each value is JSON text inside a JSON string, so it is parsed a second time on its own. That
    // is why one broken record can leave the others intact.
    StartWith(Values{
        {"JsonRate", R"({"MenuRate":{"percentShowPopupRateOnMapScene":1,"ratePercentOnGameWin":5}})"},
        {"JsonAds", kPlayAds},
        {"JsonNotification", R"({"MenuNotification":{"notificationWaitTime":3,"notificationEndTime":9}})"},
        {"JsonDailyRewards", R"({"MenuDailyRewards":[{"value":7,"sort":"alives"},{"sort":"coins"},{}]})"},
    }
                  .dump());
    // A field the answer leaves out becomes 0 or empty instead of keeping its built-in value: the
    // rate record names two of its five fields and gives [1,0,0,0,5], and the empty day gives
    // [0,""].
    EXPECT_EQ(Records(),
              Values::parse(R"({"rate":[1,0,0,0,5], "ads":[0,0,0,0,40,0,0,0,0,0], "notification":[3,0,9],
                                           "days":[[7,"alives"],[0,"coins"],[0,""]]})"));
    // A start without the URL shows the built-in values again, so nothing of the answer was saved.
    Start();
    EXPECT_EQ(Records(), builtIn);
}

TEST_F(RemoteConfigTest, ABadValueCostsOnlyItsOwnRecord) {
    // Only the ads record is good in the answers below, so only it may differ from the built-in
    // state.
    Values expected = builtIn;
    expected["ads"] = {0, 0, 0, 0, 40, 0, 0, 0, 0, 0};
    // The good field in front of the tested one would show up as a 2 if the record were taken over
    // in part.
    const auto rate = [](const std::string& value) {
        return R"({"MenuRate":{"rateLevelStartOnGameWin":2,"ratePercentOnGameWin":)" + value + "}}";
    };
    // 2147483648 is one more than a 32-bit int holds, and 18446744073709551615 is the largest
    // unsigned 64-bit number. The last two rows are no strings: a bare number, and the right
    // record given as an object instead of as text.
    const std::vector<Values> badValues{"",
                                        "{}",
                                        "{",
                                        "[1]",
                                        R"({"MenuRate":null})",
                                        R"({"MenuRate":4})",
                                        rate("\"5\""),
                                        rate("1.5"),
                                        rate("2147483648"),
                                        rate("18446744073709551615"),
                                        std::string(20000, '['),
                                        12,
                                        Values::parse(rate("5"))};
    for (const Values& bad : badValues) {
        SCOPED_TRACE(bad.dump().substr(0, 100));
        // The rewards fail too: the 2 given as a sort is no text, and it costs the good day before
        // it as well.
        StartWith(Values{{"JsonRate", bad},
                         {"JsonAds", kPlayAds},
                         {"JsonDailyRewards", R"({"MenuDailyRewards":[{"value":1},{"sort":2}]})"}}
                      .dump());
        EXPECT_EQ(Records(), expected);
    }
}

// Only what would do harm: a gift that takes from the player, a delay or a number of days below 0.
TEST_F(RemoteConfigTest, ANegativeGiftDelayOrDayRefusesItsWholeRecord) {
    // Puts a good day before the tested one, so that dropping just the bad day would be noticed.
    const auto days = [](const std::string& day) {
        return R"({"MenuDailyRewards":[{"value":5,"sort":"coins"},)" + day + "]}";
    };
    const std::pair<std::string, std::string> refused[]{
        {"JsonRate", R"({"MenuRate":{"timeDelayShowPopupRateOnMapScene":-100}})"},
        {"JsonNotification", R"({"MenuNotification":{"notificationWaitTime":-100}})"},
        {"JsonDailyRewards", days(R"({"value":-5000,"sort":"coins"})")},
        {"JsonDailyRewards", days(R"({"value":-100,"sort":"alives"})")},
        {"JsonDailyRewards", days(R"({"value":-50,"sort":"bumerangs"})")},
    };
    for (const auto& [key, value] : refused) {
        SCOPED_TRACE(value);
        StartWith(Values{{key, value}}.dump());
        EXPECT_EQ(Records(), builtIn);
        EXPECT_EQ(LinesWith(key + " is ignored"), 1);
    }

    // The rules give these a meaning: a chance that is always or never, a rate prompt or an interstitial
    // after any level, a reminder hour that counts back from midnight.
    StartWith(Values{
        {"JsonRate", R"({"MenuRate":{"percentShowPopupRateOnMapScene":150,"rateLevelDefaultOnGameWin":-1,
                                      "rateLevelStartOnGameWin":-2,"ratePercentOnGameWin":-5}})"},
        {"JsonAds", R"({"MenuAds":{"levelAdsDefault":-2147483648,"playAdsPercent":1000}})"},
        {"JsonNotification", R"({"MenuNotification":{"notificationStartTime":-3,
                                              "notificationEndTime":-1}})"},
        {"JsonDailyRewards", days(R"({"value":0,"sort":"coins"})")}}
                  .dump());
    // The numbers arrive as they were sent, without being clamped: 150 stays 150, and -2147483648,
    // the lowest 32-bit int, is taken. A gift of 0 is the smallest allowed.
    EXPECT_EQ(Records(), Values::parse(R"({"rate":[150,0,-1,-2,-5], "ads":[-2147483648,0,0,0,1000,0,0,0,0,0],
                                           "notification":[0,-3,-1], "days":[[5,"coins"],[0,"coins"]]})"));
    EXPECT_EQ(LinesWith("is ignored"), 0);
}

TEST_F(RemoteConfigTest, TheBuiltInFileIsReadByTheSameRule) {
    const std::string shipped = ReadFile(TESTS_DIR "/../assets/config/GameConfig.toml");
    const TemporaryFolder folder;
    // Changes one setting in a copy of the shipped file and loads the copy. If the text to replace
    // is no longer in the shipped file, find() returns npos and replace() throws
    // std::out_of_range, so these strings must change along with the file.
    const auto readWith = [&](const std::string& from, const std::string& to) {
        const auto file = folder.Path() / "GameConfig.toml";
        std::string text = shipped;
        text.replace(text.find(from), from.size(), to);
        WriteFile(file, text);
        return GameConfig(DataNode::Load(file));
    };
    EXPECT_EQ(readWith("notificationEndTime = 20", "notificationEndTime = 24")
                  .percentNotification.notificationEndTime,
              24);
    EXPECT_EQ(readWith("playAdsPercent = 0", "playAdsPercent = 150").percentAds.playAdsPercent, 150);
    EXPECT_EQ(readWith("rateLevelDefaultOnGameWin = 7", "rateLevelDefaultOnGameWin = -7")
                  .percentRate.rateLevelDefaultOnGameWin,
              -7);
    // The error names the value's own line, not its table's.
    for (const auto& [from, to] :
         {std::pair<std::string, std::string>{"value = 300", "value = -300"},
          {"timeDelayShowPopupRateOnMapScene = 2", "timeDelayShowPopupRateOnMapScene = -2"},
          {"notificationWaitTime = 1", "notificationWaitTime = -1"}}) {
        // Cuts the setting's name off at the first space: "value = 300" gives "value".
        const std::string name = from.substr(0, from.find(' '));
        // The line number is one more than the line breaks before the setting's first occurrence,
        // the same one that readWith replaces.
        const auto line = 1 + std::ranges::count(shipped.substr(0, shipped.find(from)), '\n');
        // Only the end of the message is compared, because the path of the temporary folder may
        // stand before it.
        EXPECT_THAT([&] { readWith(from, to); },
                    testing::ThrowsMessage<InputError>(testing::EndsWith(
                        fmt::format("GameConfig.toml:{}: {} may not be below 0", line, name))))
            << to;
    }
}

TEST_F(RemoteConfigTest, AFailedFetchChangesNothing) {
    const std::string good = Values{{"JsonAds", kPlayAds}}.dump();
    // A failure leaves exactly one line with its reason and one general line, whatever went wrong.
    const auto expectUnchanged = [this] {
        EXPECT_EQ(Records(), builtIn);
        EXPECT_EQ(LinesWith("remote configuration: "), 1);
        EXPECT_EQ(LinesWith("Fetch encountered an error."), 1);
    };
    // A good body does not make up for status 500. The others are an empty body, one cut off after
    // 30 characters, a list where an object belongs, a good one padded by 1 MiB, and balanced
    // brackets nested 30,000 deep.
    const std::pair<std::string, int> answers[]{{good, 500},
                                                {"", 200},
                                                {good.substr(0, 30), 200},
                                                {"[]", 200},
                                                {good + std::string(1 << 20, ' '), 200},
                                                {std::string(30000, '[') + std::string(30000, ']'), 200}};
    for (const auto& [body, status] : answers) {
        SCOPED_TRACE(body.substr(0, 100));
        StartWith(body, status);
        expectUnchanged();
    }

    // The server is gone at the end of this statement while the copied URL remains, so the next
    // start asks a port where it no longer listens.
    const std::string deadUrl = LoopbackServer("/config", 200, good).Url();
    ForgetLines();
    Start({"--remote-config", deadUrl});
    expectUnchanged();
}

// Opening a named pipe with nobody at its other end would wait for good, holding up every tick that waits for
// it. What the URL names once decoded, links followed, is what is opened and checked.
TEST_F(RemoteConfigTest, AFileUrlThatNamesNoPlainFileIsAFailedFetch) {
    const TemporaryFolder folder;
    const auto pipe = folder.Path() / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::string good = Values{{"JsonAds", kPlayAds}}.dump();
    // %70 stands for the letter p, so the URL with this name means the pipe. The plain file whose
    // name holds the undecoded text would mislead a check made before decoding.
    WriteFile(folder.Path() / "pi%70e", good);
    WriteFile(folder.Path() / "a b", good);
    create_symlink(pipe, folder.Path() / "to the pipe");
    create_symlink(folder.Path() / "a b", folder.Path() / "to a b");
    const std::string at = "file://" + folder.Path().string();
    // The flag says whether the file is read. The refused rows are the pipe named directly,
    // through an escape and through a link, then an endless device and a folder.
    const std::pair<std::string, bool> urls[]{
        {at + "/pipe", false},
        {at + "/pi%70e", false},
        {at + "/to%20the%20pipe", false},
        {"file:///dev/zero", false},
        {at, false},
        {at + "/a%20b", true},
        {at + "/to%20a%20b", true},
    };
    // Should a fetch wait on the pipe after all, this lets it go on, and the test fails instead of hanging.
    std::atomic<bool> done = false, waited = false;
    // Written by the test and read by the other thread, hence atomic.
    std::atomic rowStarted = std::chrono::steady_clock::now();
    std::thread unblocker([&] {
        while (!done) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (std::chrono::steady_clock::now() - rowStarted.load() < std::chrono::seconds(3)) continue;
            // Opening a pipe for writing without blocking succeeds only while someone has it open
            // for reading, so success proves that a fetch is waiting. It also lets that reader's
            // open return, and closing then gives it the end of the file.
            if (const int end = open(pipe.c_str(), O_WRONLY | O_NONBLOCK); end >= 0) {
                waited = true;
                close(end);
            }
        }
    });
    for (const auto& [url, plain] : urls) {
        SCOPED_TRACE(url);
        ForgetLines();
        // Starts the three seconds anew for each row, so that a slow row cannot use up the time of
        // the next.
        rowStarted = std::chrono::steady_clock::now();
        Start({"--remote-config", url});
        // Reads the flag and clears it, so that one row that waited does not fail those after it.
        EXPECT_FALSE(waited.exchange(false));
        Values expected = builtIn;
        if (plain) expected["ads"] = {0, 0, 0, 0, 40, 0, 0, 0, 0, 0};
        EXPECT_EQ(Records(), expected);
        // The flag serves as the expected count: one line for a refused URL, none for a plain
        // file.
        EXPECT_EQ(LinesWith("remote configuration: " + url + " names no regular file"), !plain);
        EXPECT_EQ(LinesWith("Fetch encountered an error."), !plain);
    }
    // The thread loops until this is set, so it has to come before join().
    done = true;
    unblocker.join();
}

// Whatever curl would make of it, a file URL is read here or refused. Each row is fetched in a process of its
// own, which the alarm ends should the fetch wait on a pipe after all, and where a crash fails only that row.
TEST_F(RemoteConfigTest, AFileUrlThatCannotBeReadIsAFailedFetchAtOnce) {
    const TemporaryFolder folder;
    const std::string at = folder.Path().string();
    for (const char* pipe : {"pipe", "ok\nname"}) ASSERT_EQ(mkfifo((folder.Path() / pipe).c_str(), 0600), 0);
    const std::string good = Values{{"JsonAds", kPlayAds}}.dump();
    // This file exists and is good, so the row that names it can fail only because of the line
    // break in its name.
    WriteFile(folder.Path() / "ok\nname.json", good);
    WriteFile(folder.Path() / "a.json", good);
    const auto unusable = [](const std::string& url) {
        return std::pair{url, "the file name in " + url + " cannot be used"};
    };
    // The URL, and the line of its failure: none where it is taken.
    const std::pair<std::string, std::string> rows[]{
        // %0A decodes to a line break and %00 to a zero byte, where a C string would end and leave
        // just the name of the pipe. The following rows name another host, a relative path and no
        // path at all. The last row is taken: the scheme may be in mixed case, a single slash is
        // enough, and %2E is a dot.
        unusable("file://" + at + "/ok%0Aname"),
        unusable("file://" + at + "/pipe%00"),
        unusable("file://" + at + "/ok%0Aname.json"),
        unusable("file://elsewhere" + at + "/a.json"),
        unusable("file:a.json"),
        unusable("file:"),
        {"FILE://" + at + "/pipe", "FILE://" + at + "/pipe names no regular file"},
        {"file:///proc/self/mem", "cannot read /proc/self/mem: Input/output error"},
        {"File:" + at + "/a%2Ejson", ""},
    };
    Values taken = builtIn;
    taken["ads"] = {0, 0, 0, 0, 40, 0, 0, 0, 0, 0};
    // Ends the running game before the rows fork their processes, since a fork copies only the
    // calling thread.
    Quit();
    for (const auto& [url, failure] : rows) {
        SCOPED_TRACE(url);
        // Runs in the child, whose findings reach the test only through the exit code: 0 when both
        // the records and the log are as expected.
        const auto fetch = [&] {
            // The alarm's signal kills a child that is still waiting after five seconds, which
            // does not count as an exit with code 0.
            alarm(5);
            ForgetLines();
            Start({"--remote-config", url});
            const bool seen =
                failure.empty() ? Records() == taken && LinesWith("remote configuration") == 0
                                : Records() == builtIn && LinesWith("remote configuration: " + failure) == 1;
            std::exit(seen ? 0 : 1);
        };
        EXPECT_EXIT(fetch(), testing::ExitedWithCode(0), "");
    }
}

// A file may bring what an answer may, and one far longer is not read whole.
TEST_F(RemoteConfigTest, AFileUrlBringsNoMoreThanAnAnswerMay) {
    constexpr uintmax_t kHuge = uintmax_t{64} << 20;
    const TemporaryFolder folder;
    std::string most = Values{{"JsonAds", kPlayAds}}.dump();
    // Spaces after the object keep it valid JSON, so the length alone decides: exactly the limit
    // is taken, and one byte more is refused.
    most.resize(CurlHttpClient::kMaxBytes, ' ');
    WriteFile(folder.Path() / "most.json", most);
    WriteFile(folder.Path() / "more.json", most + ' ');
    WriteFile(folder.Path() / "huge.json", most);
    resize_file(folder.Path() / "huge.json", kHuge);
    const std::pair<const char*, bool> files[]{
        {"most.json", true}, {"more.json", false}, {"huge.json", false}};
    for (const auto& [name, taken] : files) {
        SCOPED_TRACE(name);
        ForgetLines();
        const size_t before = BytesRead();
        Start({"--remote-config", "file://" + (folder.Path() / name).string()});
        // Reading all 64 MiB would break this bound of 16 MiB, while the game's other reads fit
        // under it.
        EXPECT_LT(BytesRead() - before, kHuge / 4);
        Values expected = builtIn;
        if (taken) expected["ads"] = {0, 0, 0, 0, 40, 0, 0, 0, 0, 0};
        EXPECT_EQ(Records(), expected);
        EXPECT_EQ(LinesWith("remote configuration: the answer is too long"), !taken);
    }
}

TEST_F(RemoteConfigTest, TheShippedExampleTurnsInterstitialsOn) {
    // In the built-in record only the first number is above 0, so the example has to supply the
    // other nine.
    EXPECT_EQ(builtIn["ads"], Values({3, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    Start({"--remote-config", "file://" TESTS_DIR "/../docs/examples/remote-config.json"});
    for (const int number : Records()["ads"].get<std::vector<int>>()) EXPECT_GT(number, 0);
    EXPECT_EQ(LinesWith("is ignored"), 0);
}
