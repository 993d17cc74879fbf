/*
 * Runs the built programs findroute, playtest and levelmap as child processes on level files in a
 * temporary folder. A test writes a level, has Find run the finder with an expected exit status,
 * and looks at what it prints and at the route file it leaves. Some routes are then played,
 * through playtest or ReplayRoute. Positions count cells from the left and the bottom, so the
 * middle of column 20 is 20.5.
 */
#include <gmock/gmock.h>

#include "routes/Route.h"
#include "support/Files.h"
#include "support/Process.h"

using testing::HasSubstr, testing::Not;

namespace {

class FindRouteTest : public testing::Test {
protected:
    /// Returns what the finder says.
    std::string Find(int expectedStatus, std::vector<std::string> options = {}) const {
        options.insert(options.begin(), {Process::Built("findroute"), level.file});
        Process finder(options);
        EXPECT_EQ(finder.Wait(), expectedStatus) << finder.Output() << finder.Errors();
        return finder.Output();
    }
    void UseLevel(const std::string& name) const {
        WriteFile(level.file, ReadFile(TESTS_DIR "/findroute/levels/" + name + ".toml"));
    }

    TemporaryFolder folder;
    // Must come after `folder`, whose path it uses while it is initialised.
    TestLevel level{.file = folder.Path() / "level.toml"};
};

// The parameter names a file in the levels folder and also the test.
class HardLevel : public FindRouteTest, public testing::WithParamInterface<const char*> {};

TEST_P(HardLevel, GetsARouteThatPlaytestWins) {
    UseLevel(GetParam());
    Find(EXIT_SUCCESS);
    Process playtest({Process::Built("playtest"), "--level-file", level.file});
    playtest.Send(ReadFile(RouteFile(level)));
    ASSERT_EQ(playtest.Wait(), EXIT_SUCCESS);
    EXPECT_THAT(playtest.Output(), HasSubstr(R"("won":true)"));
    EXPECT_THAT(playtest.Output(), Not(HasSubstr(R"("dead":true)")));
}

INSTANTIATE_TEST_SUITE_P(FindRoute, HardLevel, testing::Values("detours", "machines", "chase"),
                         [](const auto& name) { return std::string(name.param); });

TEST_F(FindRouteTest, SaysWhereItGotStuckAndTheMapStillDraws) {
    WriteFile(level.file, R"([[wave]]
grid = ['''
..............#.........
..............#.........
..............#.........
..............#.........
.S..*.*.*.....#.....F...
########################
'''])");
    EXPECT_THAT(Find(EXIT_FAILURE, {"--patience", "1"}),
                testing::ContainsRegex(R"(stuck in wave 1 at 1[23]\.. 1\.0 .* the gate at 20\.5)"));
    // A failed search leaves no route file, and the map below has to do without one.
    EXPECT_FALSE(exists(RouteFile(level)));

    Process map({Process::Built("levelmap"), level.file, folder.Path() / "map.png"});
    EXPECT_EQ(map.Wait(), EXIT_SUCCESS);
    EXPECT_THAT(map.Output(), HasSubstr("not won"));
    EXPECT_THAT(ReadFile(folder.Path() / "map.png"), HasSubstr("PNG"));
}

TEST_F(FindRouteTest, FollowsWaypointsAndKeepsOnlyRoutesThatCount) {
    WriteFile(level.file, R"([[wave]]
grid = ['''
............S.*.*.*.......F.....
#.##############################
'''])");
    WriteFile(folder.Path() / "level.waypoints", "# Back first.\n1 4 1\n");
    Find(EXIT_SUCCESS);
    const auto route = RouteFile(level);
    // The start is in column 12 and the gate in column 26, so it takes the waypoint to lead the
    // player left of 5.5.
    const Replay replay = ReplayRoute(level, route);
    EXPECT_LT(
        std::ranges::min(replay.trail, {}, [](const auto& print) { return print.position.x; }).position.x,
        5.5f);
    EXPECT_THAT(Find(EXIT_SUCCESS), HasSubstr("kept"));

    // Each text replaces the route with one that must be refused: a walk into the hole in column
    // 1, a key held for just 5 ticks, a command that routes may not use, and a wait that collects
    // none of the three stars.
    const std::pair<const char*, const char*> faults[] = {
        {"step 180\ndown left\nstep 300\n", "dies"},
        {"step 180\ndown right\nstep 5\nup right\n", "not that quick"},
        {"step 180\nplace 26 1\n", "only step, down and up"},
        {"step 180\n", "0 of 3 stars"},
    };
    for (const auto& [text, fault] : faults) {
        WriteFile(route, text);
        EXPECT_THAT(ReplayRoute(level, route).fault, HasSubstr(fault));
    }
    // The last faulty text is still in the route file, so the finder has to search again instead
    // of keeping it.
    EXPECT_THAT(Find(EXIT_SUCCESS), HasSubstr("found"));
}

TEST_F(FindRouteTest, FindsRespawnPointsWithNoWayOn) {
    // The ferry goes back to the near bank at a respawn, and the island is too far from either.
    const auto write = [&](char onIsland) {
        // The text goes through fmt::format: `{}` takes the character for the island, and the
        // legend's braces are doubled to come out single.
        WriteFile(level.file, fmt::format(R"([[wave]]
grid = ['''
.............................................................
............................{}......................#.........
...........................###.....................#.........
...................................................#.........
.S.*.*.*...........................................#....F....
#########.P...................................###############
''']
legend.P = {{ kind = "Platform", movePath = [[34, 0]], speed = 6 }})",
                                          onIsland));
    };
    write('o');
    Find(EXIT_SUCCESS);
    EXPECT_THAT(Find(EXIT_SUCCESS, {"--from-checkpoints"}), HasSubstr("1 of 1"));
    // The wall stands in column 51, so the finder gets stuck in the cell before it.
    EXPECT_THAT(Find(EXIT_FAILURE, {"--from-checkpoints", "--patience", "1", "--reach", "0.8"}),
                HasSubstr("stuck in wave 1 at 50."))
        << "the wall of four needs the whole reach";
    // Now the island has a respawn point, in column 28, hence 28.5 in the report.
    write('C');
    EXPECT_THAT(Find(EXIT_FAILURE, {"--from-checkpoints", "--patience", "1"}),
                HasSubstr("NO WAY ON from wave 1 at 28.5"));
}

TEST_F(FindRouteTest, FindsPocketsAndJumpsThatNeedTheWholeReach) {
    // Glass is the only step out of the first hole. The second takes both jumps at their best.
    WriteFile(level.file, R"([[wave]]
grid = ['''
.S.*.*.*...........................F....
##########...#######...#################
##########...#######...#################
##########...#######...#################
##########..g#######...#################
##########...###########################
##########...###########################
########################################
''']
legend.g = { kind = "BrickGlass" })");
    Find(EXIT_SUCCESS);
    // The first hole spans columns 10 to 12 and its floor is at height 1. It counts as a pocket in
    // spite of the glass step, while the second, 4 deep, can be left with the full reach.
    EXPECT_THAT(Find(EXIT_FAILURE, {"--pockets"}),
                testing::AllOf(HasSubstr("from 10 to 13 at height 1"), HasSubstr("1 pockets")));
    // With less reach the second hole, from height 3 up to 7, is a pocket too.
    EXPECT_THAT(Find(EXIT_FAILURE, {"--pockets", "--reach", "0.8"}), HasSubstr("from 20 to 23 at height 3"));
}

}  // namespace
