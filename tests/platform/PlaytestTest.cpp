#include <csignal>
#include <sstream>

#include "playtest/Commands.h"
#include "playtest/Json.h"
#include "support/Files.h"
#include "support/GameTest.h"
#include "support/Process.h"

using namespace testing;
using namespace std::chrono;

namespace {

class PlaytestTest : public GameTest {
protected:
    std::vector<Json> Answers(const std::string& script) {
        std::istringstream in(script);
        std::stringstream out;
        RunCommands(*driver, in, out);
        std::vector<Json> answers;
        for (std::string line; std::getline(out, line);) answers.push_back(Json::parse(line));
        return answers;
    }
};

TEST_F(PlaytestTest, AnswersEachCommandAndSkipsComments) {
    Preset("Number", 7);
    Preset("Text", "seven");
    Launch();
    const auto answers = Answers(
        "# a comment\n\n step 2\r\nstep 0\nstored Number\nstored Text\nstored Other\nback\nobjects Nothing");
    ASSERT_THAT(answers, SizeIs(7));
    EXPECT_EQ(answers[0]["tick"], 2);
    EXPECT_EQ(answers[0]["scene"], "StartScene");
    EXPECT_TRUE(answers[0]["level"].is_null());
    EXPECT_EQ(answers[1], answers[0]);
    EXPECT_EQ(Json(std::vector(answers.begin() + 2, answers.end())).dump(),
              R"([{"value":7},{"value":"seven"},{"value":null},{},{"objects":[]}])");
}

TEST_F(PlaytestTest, ACommandThatCannotBeDoneAnswersAnErrorAndDoesNothing) {
    Launch();
    for (const char* line :
         {"dance", "step", "step -1", "step 1.5", "step 99999999999", "step 1 2", "down up", "down right",
          "touch 1 press 0 0", "touch 1 down nan 0", "tap No.Such", "place 1 1", "clock 1e300", "ads some",
          "shot /no/such/folder/a.png", "\xff\xfe"}) {
        const auto answers = Answers(line);
        EXPECT_TRUE(answers.size() == 1 && answers[0].contains("error")) << line;
    }
    EXPECT_EQ(Time::Tick(), 0);
}

TEST_F(PlaytestTest, TheClockFollowsTheTicksAndTheClockCommand) {
    Launch({"--now", "2030-01-01T00:00:00"});
    Do("step 90; clock -3600; clock 0.5");
    EXPECT_EQ(Device::Current().Now(), local_days(2030y / 1 / 1) - 1h + 2s);
}

}  // namespace
