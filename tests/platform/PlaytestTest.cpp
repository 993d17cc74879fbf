/*
 * Checks the playtest program, which reads one command a line and answers each with a line of
 * JSON. The first tests run the commands inside the test's process against the game driver. The
 * others start the built programs as processes and look at their output, exit status and data
 * folder, since signals, locks and saves at exit can't be tested otherwise. Before such a test
 * acts on a running game, it waits for its answers, so that the game is known to have got that
 * far.
 */
#include <csignal>
#include <map>
#include <sstream>

#include "playtest/Commands.h"
#include "playtest/Json.h"
#include "support/Files.h"
#include "support/GameTest.h"
#include "support/VirtualDisplay.h"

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
        // Parsing throws on a line that is not JSON, so every test that uses this also checks the
        // form of the answers.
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
    // The comment and the empty line get no answer, while the blank before a command and the
    // carriage return after it do no harm.
    ASSERT_THAT(answers, SizeIs(7));
    EXPECT_EQ(answers[0]["tick"], 2);
    EXPECT_EQ(answers[0]["scene"], "StartScene");
    EXPECT_TRUE(answers[0]["level"].is_null());
    // A step of 0 advances nothing and so serves to ask for the state.
    EXPECT_EQ(answers[1], answers[0]);
    EXPECT_EQ(Json(std::vector(answers.begin() + 2, answers.end())).dump(),
              R"([{"value":7},{"value":"seven"},{"value":null},{},{"objects":[]}])");
}

TEST_F(PlaytestTest, ACommandThatCannotBeDoneAnswersAnErrorAndDoesNothing) {
    Launch();
    // Wrong names, counts, ranges and numbers, and commands that make no sense on the start
    // screen, such as holding a direction. The last is not valid UTF-8, yet its answer must still
    // be JSON.
    for (const char* line :
         {"dance", "step", "step -1", "step 1.5", "step 99999999999", "step 1 2", "down up", "down right",
          "touch 1 press 0 0", "touch 1 down nan 0", "tap No.Such", "place 1 1", "clock 1e300", "ads some",
          "shot /no/such/folder/a.png", "\xff\xfe"}) {
        const auto answers = Answers(line);
        EXPECT_TRUE(answers.size() == 1 && answers[0].contains("error")) << line;
    }
    // None of the refused lines may have let time pass.
    EXPECT_EQ(Time::Tick(), 0);
}

TEST_F(PlaytestTest, TheClockFollowsTheTicksAndTheClockCommand) {
    Launch({"--now", "2030-01-01T00:00:00"});
    Do("step 90; clock -3600; clock 0.5");
    // 90 ticks are 1.5 seconds and the last command adds half a second, which makes 2. The hour
    // back leaves the clock at 23:00:02 on the last day of 2029.
    EXPECT_EQ(Device::Current().Now(), local_days(2030y / 1 / 1) - 1h + 2s);
}

constexpr const char* kCoinsAhead = R"([[wave]]
grid = ['''
.S..o...........................e.......
########################################
''']
legend.e = { kind = "Egg" })";

TEST_F(PlaytestTest, PlaysALevelThroughItsButtons) {
    LaunchLevel(kCoinsAhead);
    const auto answers = Answers(
        "step 180\nobjects Gold\ndown right\nstep 180\nup right\nobjects Gold\nlog\nlog\n"
        "tap UIController.ButtonPause");
    ASSERT_THAT(answers, SizeIs(9));
    EXPECT_EQ(answers[0]["level"]["state"], "play");
    // The coin stands in column 4 of the row above the ground, and positions name the middle of a
    // cell, hence 4.5 and 1.5.
    EXPECT_EQ(answers[1].dump(), R"({"objects":[{"x":4.5,"y":1.5,"active":true,"visible":true}]})");
    EXPECT_GT(answers[3]["level"]["player"]["x"], 15);
    EXPECT_EQ(answers[3]["coin"], answers[0]["coin"].get<int>() + 10);
    EXPECT_THAT(answers[3]["texts"].get<std::vector<std::string>>(), Contains(answers[3]["coin"].dump()));
    EXPECT_EQ(answers[5]["objects"][0]["active"], false);
    EXPECT_THAT(answers[6]["sounds"].get<std::vector<std::string>>(), Contains("PlayerOnGround"));
    // Reading the log empties it, so the second request finds no sounds.
    EXPECT_THAT(answers[7]["sounds"], IsEmpty());
    // The two steps make 360 ticks, and the remaining two were spent on the tap.
    EXPECT_EQ(answers[8]["tick"], 362);
    EXPECT_EQ(answers[8]["level"]["state"], "pause");
}

TEST(Program, TheSameInputGivesTheSameAnswersAndDrawingChangesNothing) {
    const TemporaryFolder files;
    WriteFile(files.Path() / "level.toml", kCoinsAhead);
    const auto play = [&](const std::string& between) {
        Process playtest(
            {Process::Built("playtest"), "--level-file", files.Path() / "level.toml", "--size", "480x270"});
        playtest.Send("step 180\ndown right\n");
        // The text between the rounds is the one thing that differs from run to run. A clock
        // change of 0 stands in for the picture, so both runs give the same number of answers.
        for (int i = 0; i < 8; ++i) playtest.Send("step 40\ndown jump\nstep 6\nup jump\nlog\n" + between);
        EXPECT_EQ(playtest.Wait(), 0);
        return playtest.Output();
    };
    const std::string answers = play("clock 0\n");
    // 180 ticks and eight rounds of 46 make 548.
    EXPECT_THAT(answers, AllOf(HasSubstr(R"("tick":548)"), Not(HasSubstr("error"))));
    EXPECT_EQ(play(fmt::format("shot {}/a shot.png\n", files.Path().string())), answers);
    EXPECT_TRUE(exists(files.Path() / "a shot.png"));
}

TEST(Program, AStopSignalSavesWhatHasNotBeenWrittenYet) {
    for (const int signal : {SIGINT, SIGTERM}) {
        const TemporaryFolder data;
        const auto saved = [&] {
            return ReadFile(data.Path() / "prefs.json").find("NOTIFICATION") != std::string::npos;
        };
        Process playtest({Process::Built("playtest"), "--data", data.Path()});
        playtest.Send("step 10\n");
        ASSERT_TRUE(Eventually([&] { return playtest.Output().ends_with('\n'); }));
        // If the value were on the disk already, the test would prove nothing about the signal.
        ASSERT_FALSE(saved());
        playtest.Signal(signal);
        EXPECT_EQ(playtest.Wait(), 0);
        EXPECT_TRUE(saved());
    }
}

TEST(Program, ASaveThatCannotBeReadStopsTheGameInOneLine) {
    for (const char* program : {"playtest", "bramblehop"}) {
        SCOPED_TRACE(program);
        const TemporaryFolder data;
        // A readable older save lies beside the broken one. The game must stop all the same and
        // not carry on from it.
        WriteFile(data.Path() / "prefs.previous.json", R"({"Coin": 1})");
        // Opens, but reading fails, even for root.
        create_symlink("/proc/self/mem", data.Path() / "prefs.json");
        Process game({Process::Built(program), "--data", data.Path()});
        EXPECT_EQ(game.Wait(), 1);
        EXPECT_THAT(game.Errors(), MatchesRegex("cannot read [^\n]*prefs.json[^\n]*\n"));
        // Still the same two entries, so the game has added and removed nothing.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data.Path()), {}), 2);
    }
}

// A second start, by a double click say, must not write over what the first one saves.
TEST(Program, ASecondCopyOnTheSameFolderStopsInOneLineHavingWrittenNothing) {
    const TemporaryFolder data;
    const auto contents = [&] { return FolderContents(data.Path()); };
    Process first({Process::Built("playtest"), "--data", data.Path()});
    first.Send("step 120\n");
    ASSERT_TRUE(Eventually([&] { return first.Output().ends_with('\n'); }));
    const auto before = contents();
    // The first copy must have saved by now, or there would be nothing for the second to
    // overwrite.
    ASSERT_TRUE(before.contains(data.Path() / "prefs.json"));
    for (const char* program : {"playtest", "bramblehop"}) {
        SCOPED_TRACE(program);
        Process second({Process::Built(program), "--data", data.Path()});
        second.Send("step 120\n");
        EXPECT_EQ(second.Wait(), 1);
        EXPECT_THAT(second.Errors(), MatchesRegex("the data folder " + data.Path().string() +
                                                  " is in use by another copy of the game[^\n]*\n"));
        EXPECT_EQ(contents(), before);
    }

    // The system lets go with the process, however it ends.
    first.Signal(SIGKILL);
    // Wait gives a process ended by a signal as the negative number of that signal.
    EXPECT_EQ(first.Wait(), -SIGKILL);
    Process again({Process::Built("playtest"), "--data", data.Path()});
    again.Send("step 1\n");
    EXPECT_EQ(again.Wait(), 0);
    EXPECT_THAT(again.Errors(), Not(HasSubstr("in use")));
}

// The lock holds the folder that was there at the start. Deleted to start afresh, or moved away, while the
// game runs, the path may name a folder that another copy has started on since.
TEST(Program, AFolderDeletedOrMovedUnderTheGameIsNeverWrittenByTwoCopies) {
    // Each command gives one line, so the number of lines tells how many commands are done.
    const auto answered = [](const Process& game, long lines) {
        return Eventually([&] { return std::ranges::count(game.Output(), '\n') == lines; });
    };
    const struct {
        const char* how;
        bool anotherCopy;
    } rows[] = {{"deleted", true}, {"moved", true}, {"deleted", false}, {"moved", false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(fmt::format("{}, {}", row.how, row.anotherCopy ? "another copy started" : "no other"));
        const TemporaryFolder temporary;
        const auto folder = temporary.Path() / "data";
        WriteFile(folder / "prefs.json", R"({"Coin": 1234, "FirstPlay": 2, "FIRST_SIGNIN": 1})");
        Process first({Process::Built("playtest"), "--data", folder});
        // Home, then the map, where the daily reward waits.
        first.Send("step 300\ntap HomeScene.OnTapToPlay\nstep 400\n");
        ASSERT_TRUE(answered(first, 3));
        if (std::string_view(row.how) == "deleted") {
            std::filesystem::remove_all(folder);
        } else {
            std::filesystem::rename(folder, temporary.Path() / "moved");
        }
        // Started in half of the rows only, hence optional.
        std::optional<Process> second;
        std::map<std::string, std::string> seconds;
        if (row.anotherCopy) {
            second.emplace(std::vector<std::string>{Process::Built("playtest"), "--data", folder});
            second->Send("step 120\n");
            ASSERT_TRUE(answered(*second, 1));
            // What the second copy has saved so far, to be compared once the first has tried to
            // save and has ended.
            seconds = FolderContents(folder);
        }

        // The reward of 300 turns 1234 coins into 1534, a number by which the first copy's save
        // can be recognised.
        first.Send("tap DailyRewardPopUp.Reward\nstep 120\n");
        ASSERT_TRUE(answered(first, 5));
        EXPECT_THAT(first.Output(), AllOf(HasSubstr(R"("coin":1534)"), Not(HasSubstr("error"))));
        EXPECT_EQ(first.Wait(), 0);
        const std::string line = "the data folder " + folder.string() + " was taken over by another copy";
        if (row.anotherCopy) {
            EXPECT_THAT(first.Errors(), ContainsRegex("\n[^\n]*" + line + "[^\n]*\n"));
            // Compared while the second copy is still running, because it may save again when it
            // ends.
            EXPECT_EQ(FolderContents(folder), seconds);
            EXPECT_EQ(second->Wait(), 0);
            EXPECT_THAT(ReadFile(folder / "prefs.json"), Not(HasSubstr("1534")));
        } else {
            // Alone, the game makes the folder again and saves on.
            EXPECT_THAT(first.Errors(), Not(HasSubstr(line)));
            EXPECT_THAT(ReadFile(folder / "prefs.json"), HasSubstr(R"("Coin": 1534)"));
        }
    }
}

TEST(Program, TheGameIsPlayedInItsWindowWithoutASoundDevice) {
    const TemporaryFolder data;
    // The first twenty columns are open to the sky and the rest has earth overhead, so running
    // right changes what is seen above the hero.
    WriteFile(data.Path() / "level.toml", R"([[wave]]
grid = ['''
....................########################
............................................
.S..........................................
############################################
'''])");
    const VirtualDisplay display;
    setenv("SDL_AUDIODRIVER", "none such", 1);
    Process game({Process::Built("bramblehop"), "--level-file", data.Path() / "level.toml", "--data",
                  data.Path(), "--size", "480x270"});
    // Moves the window to the corner of the display, so that a point on the display is the same
    // point in the window, and gives it the focus that key presses need.
    display.Do("search --sync --onlyvisible --name Bramblehop windowmove --sync 0 0 windowfocus --sync");
    const auto rednessOverhead = [&] {
        const std::string color = display.ColorAt(240, 60);
        // Red minus blue, from a colour of six hexadecimal digits. A sky of 6090d0 gives 96 - 208
        // = -112, while brown earth comes out above zero.
        return std::stoi(color.substr(0, 2), nullptr, 16) - std::stoi(color.substr(4), nullptr, 16);
    };
    // The key must not go down before the level is drawn, and the sky is the sign of that.
    ASSERT_TRUE(Eventually([&] { return rednessOverhead() < -20; })) << "the sky never showed\n"
                                                                     << game.Errors();
    display.Do("keydown Right");
    EXPECT_TRUE(Eventually([&] { return rednessOverhead() > 20; })) << "the hero never ran under the earth";
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << game.Errors();
}

}  // namespace
