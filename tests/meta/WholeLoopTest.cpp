/*
 * Plays the game as a new player would, from the first start through the tutorial and the first
 * forest level to a restart, and checks that stars, coins and the opened level survive. The
 * recorded routes were made for levels launched directly, where play begins at another tick than
 * by way of the menus. RouteInPlay therefore shortens a route's first wait, and PlayBy runs the
 * result once play has begun.
 */
#include "MapTest.h"

class WholeLoopTest : public MapTest {
protected:
    /// A level's route, from the moment at which play begins.
    std::string RouteInPlay(const std::string& theme) {
        LaunchLevel(ReadFile(fmt::format(TESTS_DIR "/../assets/levels/{}/01.toml", theme)),
                    {"--level", theme + ":1"});
        // EXPECT rather than ASSERT, because ASSERT can't be used in a function that returns a
        // value.
        EXPECT_TRUE(StepUntil(GameController::Playing, 40 * kSecond));
        const std::string route = ReadFile(fmt::format(TESTS_DIR "/routes/{}/01.route", theme));
        // The route's first line is a wait counted from the launch. If it is "step 200" and play
        // begins at tick 150, the route becomes "step 50" with the other lines unchanged. A wait
        // that is already over becomes 0.
        const int wait = std::stoi(route.substr(std::string_view("step ").size())) - int(Time::Tick());
        return fmt::format("step {}{}", std::max(wait, 0), route.substr(route.find('\n')));
    }
    void PlayBy(const std::string& route) {
        AwaitScene("GameScene");
        ASSERT_TRUE(StepUntil(GameController::Playing, 40 * kSecond));
        // Lets go of all four controls, whichever of them the route left held.
        Do(route + "; up left; up right; up jump; up attack");
    }
};

TEST_F(WholeLoopTest, ANewPlayerWinsTheFirstLevelAndFindsItSavedAfterARestart) {
    // Measuring a route launches the game, so both are prepared before the wipe that makes the
    // player new.
    const std::string tutorial = RouteInPlay("tutorial"), forest = RouteInPlay("forest");
    Wipe();
    Launch();
    Tap(kPlay);
    PlayBy(tutorial);
    Tap("PopupTutorial.TapToContinue");
    AwaitMap();
    // Read before the daily reward is taken, so that its 300 coins can be told from what the
    // tutorial gave.
    const int earned = Store::GetInt("Coin");
    Tap("DailyRewardPopUp.Reward");
    Close("PopupCollectedReward");
    Close("DailyRewardPopUp");
    EXPECT_EQ(Store::GetInt("Coin"), earned + 300);

    EXPECT_EQ(Reachable(kLevel), 1);
    Tap(kLevel);
    Tap("PopupLevel.OnPlayClick");
    PlayBy(forest);
    Step(5 * kSecond);
    Tap("PopupWin.ButtonMainMenu");
    AwaitMap();
    EXPECT_TRUE(Shows("3/27"));
    // Taken before the restart; the map has to show the same number after it.
    const int coins = Store::GetInt("Coin");
    EXPECT_GT(coins, earned + 300);

    Restart();
    GoToMap();
    EXPECT_TRUE(Shows("3/27"));
    EXPECT_TRUE(Shows(std::to_string(coins)));
    EXPECT_EQ(Reachable(kLevel), 2);
}
