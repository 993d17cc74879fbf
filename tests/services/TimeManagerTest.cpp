/*
 * Lets the game ask a local HTTPS server for the time and checks what TimeManager makes of the
 * answer. The fixture makes the server's certificate trusted before a game is launched; Ask then
 * launches one with the URL, installs a curl client with the wanted time limit and ticks until the
 * request is settled. Good answers, bad ones and silence are told apart by the hook's count, the
 * stored time and the log.
 */
#include "core/flow/TimeManager.h"

#include "engine/outside/Outside.h"
#include "platform/CurlHttpClient.h"
#include "services/LoopbackServer.h"
#include "support/StartedGameTest.h"

class TimeManagerTest : public StartedGameTest {
protected:
    static constexpr char kPath[] = "/currentTime";
    static constexpr char kGoodAnswer[] = R"({"zone":"UTC","timestamp":4102444800999})";

    // OpenSSL reads its default list of trusted certificates from the file in this variable. A
    // self-signed certificate is its own authority, so saving it there is enough.
    TimeManagerTest() {
        trusted.Save(DataFolder() / "authority.pem");
        setenv("SSL_CERT_FILE", (DataFolder() / "authority.pem").c_str(), 1);
    }
    // The environment belongs to the whole process, so the variable would otherwise reach the
    // tests that follow.
    ~TimeManagerTest() override { unsetenv("SSL_CERT_FILE"); }

    /// Starts the game against that URL, and returns how often the hook ran.
    int Ask(const std::string& url, std::chrono::milliseconds timeLimit = std::chrono::seconds(30)) {
        // The launch comes first because the client and the hook belong to the game it creates;
        // both must be in place before the first tick.
        Launch({"--time-url", url});
        Outside::Provide<HttpClient>(std::make_unique<CurlHttpClient>(timeLimit));
        int calls = 0;
        TimeManager::instance->callback = Counting(calls);
        ForgetLines();
        Step(kTicksToStart);
        return calls;
    }
    void ExpectFailure(const std::string& reason) {
        EXPECT_FALSE(TimeManager::timeReady);
        EXPECT_EQ(TimeManager::instance->messageDebug, "Get TimeManager FAIL");
        EXPECT_EQ(LinesWith("Get TimeManager FAIL (" + reason), 1);
    }

    Certificate trusted;
};

TEST_F(TimeManagerTest, TakesTheWholeSecondsOfAGoodAnswerOnce) {
    // The answer is in milliseconds: 4102444800999 / 1000 gives 4102444800, dropping the 999,
    // which is midnight UTC on 1 January 2100.
    LoopbackServer server(kPath, 200, kGoodAnswer, &trusted);
    EXPECT_EQ(Ask(server.Url()), 1);
    EXPECT_TRUE(TimeManager::timeReady);
    EXPECT_EQ(TimeManager::instance->time, 4102444800);
    EXPECT_EQ(TimeManager::dateTime,
              Device::Current().ToLocal(std::chrono::sys_days(std::chrono::year(2100) / 1 / 1)));
    // The hook is cleared once it has run, and five more seconds of ticks bring no second request.
    EXPECT_FALSE(TimeManager::instance->callback);
    Step(5 * kSecond);
    EXPECT_EQ(server.Requests(), 1);

    Start();  // Without a URL.
    ExpectFailure("no time service");
}

TEST_F(TimeManagerTest, EveryBadAnswerIsOneFailure) {
    const Certificate stranger;
    // Each row breaks one thing. The timestamp 9000000000000000000 still fits in 64 bits, so it
    // passes as an integer and only the check of its range can refuse it. The last row's answer is
    // good, but its certificate is not the trusted one.
    const struct {
        int status;
        std::string body;
        const Certificate* certificate;
        std::string reason;
    } cases[]{
        {503, kGoodAnswer, &trusted, "HTTP"},
        {200, "<html>", &trusted, "not JSON"},
        {200, R"({"timestamp":"noon"})", &trusted, "expected an integer"},
        {200, R"({"timestamp":9000000000000000000})", &trusted, "a timestamp out of range"},
        {200, std::string(1 << 20, ' '), &trusted, "the answer is too long"},
        {200, kGoodAnswer, &stranger, "SSL peer certificate"},
    };
    for (const auto& [status, body, certificate, reason] : cases) {
        SCOPED_TRACE(reason);
        const LoopbackServer server(kPath, status, body, certificate);
        EXPECT_EQ(Ask(server.Url()), 1);
        ExpectFailure(reason);
    }

    const LoopbackServer silent(kPath, LoopbackServer::kNeverAnswers, "", &trusted);
    EXPECT_EQ(Ask(silent.Url(), std::chrono::milliseconds(200)), 1);
    ExpectFailure("Timeout");
}

TEST_F(TimeManagerTest, AnAnswerWithoutARecordDoesNotRunTheHook) {
    // The text null is valid JSON but holds no record, which is neither a success nor one of the
    // failures above.
    const LoopbackServer server(kPath, 200, "null", &trusted);
    EXPECT_EQ(Ask(server.Url()), 0);
    EXPECT_EQ(LinesWith("result == null"), 1);
}

// With a limit of an hour, a tick or an exit that waited for the request would hang here.
TEST_F(TimeManagerTest, NeitherTicksNorQuittingWaitForASilentServer) {
    LoopbackServer server(kPath, LoopbackServer::kNeverAnswers, "", &trusted);
    Engine engine({.lockstep = false});
    Outside::Provide<HttpClient>(std::make_unique<CurlHttpClient>(std::chrono::hours(1)));
    auto& time = engine.scenes.Root().AddChild("Time").Add<TimeManager>();
    // The ticks go on until the server has the request. A message ends them as well, so that an
    // early failure shows below instead of looping for good.
    time.url = server.Url();
    while (server.Requests() == 0 && time.messageDebug.empty()) engine.Tick();
    // The engine is destroyed before the server, in reverse order of declaration, so it quits
    // while the request is still open.
    EXPECT_EQ(time.messageDebug, "");
}
