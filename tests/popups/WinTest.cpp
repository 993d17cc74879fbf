/*
 * Wins levels and follows the result window through its count, its video bonus and its ways out.
 * Depending on the configuration and the level, a way out passes an interstitial, a rating prompt
 * or a story before the next scene loads. Tests set those chances after entering the level and
 * before leaving the window, then read the scene, the load count, the sent events and the stored
 * values.
 */
#include "support/WindowTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class WinTest : public WindowTest {
protected:
    const std::string kRich = Wave(Flat(".S.*o*o*o..............F..."));
    const std::string kBare = Wave(Flat(".S...F.............."));
};

TEST_F(WinTest, CountsUpOffersFourButtonsAndDoublesOnce) {
    Enter(kRich);
    RunToWin();
    // Drops what was heard during the run, so that the sounds below belong to the window alone.
    ClearLog();
    Await("PopupWin.ButtonVideoX2");
    Step(kSecond / 2);
    std::vector<std::string> counted = Sounds();
    std::erase_if(counted,
                  [](const std::string& clip) { return !clip.starts_with("StarWin") && clip != "CoinWin"; });
    // Three stars come first and in order, then one sound for each of the three coins, which are
    // worth ten each and make the 30 stored below.
    EXPECT_THAT(counted, ElementsAre("StarWin1", "StarWin2", "StarWin3", "CoinWin", "CoinWin", "CoinWin"));
    EXPECT_THAT(Buttons(), UnorderedElementsAre("PopupWin.ButtonMainMenu", "PopupWin.ButtonRestart",
                                                "PopupWin.ButtonNext", "PopupWin.ButtonVideoX2"));
    EXPECT_EQ(Store::GetInt("Coin"), 30);

    Tap("PopupWin.ButtonVideoX2");
    Tap("Ad.Close");
    Step(kSecond);
    EXPECT_EQ(Store::GetInt("Coin"), 30) << "a video that is closed early pays nothing";

    Tap("PopupWin.ButtonVideoX2");
    WatchAd();
    Step(kSecond);
    EXPECT_TRUE(Shows("+30"));
    Tap("PopupGiftVideo.Exit");
    Await("PopupWin.ButtonNext");
    EXPECT_EQ(Store::GetInt("Coin"), 60);
    EXPECT_EQ(std::ranges::count(Texts(), "60"), 2) << "in the window and in the level's counter";
    EXPECT_EQ(TimesSent("POPUP_WELL_DONE_CLICK_WATCH_VIDEO_COMPLETED"), 1);
    EXPECT_FALSE(CanTap("PopupWin.ButtonVideoX2"));

    Tap("PopupWin.ButtonNext");
    EXPECT_THAT(Buttons(), IsEmpty());
    ASSERT_TRUE(StepUntil([&] { return levelLoads == 2; }));
    EXPECT_EQ(Level().level, 2);
}

TEST_F(WinTest, SecondsLeftCountAsCoinsButOfferNoDoubling) {
    Enter(Wave(Flat(".S...F.............."), {}, "countDown = 20"));
    RunToWin();
    // Read after the win and before the window counts, to give the seconds that were left.
    const int seconds = std::stoi(Level().countdownText->text);
    Await("PopupWin.ButtonNext");
    Step(kSecond);
    // Ten coins are shown per second, 150 for 15 seconds, while the stored purse stays at 0.
    EXPECT_TRUE(Shows(std::to_string(10 * seconds)));
    EXPECT_FALSE(CanTap("PopupWin.ButtonVideoX2"));
    EXPECT_EQ(Store::GetInt("Coin"), 0);
}

TEST_F(WinTest, TheWayOutPassesAnInterstitialOrTheRatePromptByTheRule) {
    // The first two numbers govern the interstitial, rated is the stored answer, and the last
    // three govern the prompt.
    struct Row {
        int adsAfter, adChance, rated, rateFrom, rateEvery, rateChance;
        std::string_view first;  // Empty: straight to the map.
    };
    // The level is the twelfth.
    for (const Row& row :
         {Row{11, 100, 0, 5, 3, 100, "Ad.Close"}, Row{12, 100, 0, 5, 3, 100, ""},
          Row{11, 0, 0, 12, 3, 100, "PopupRate.Exit"}, Row{11, 0, 1, 5, 3, 100, ""},
          Row{11, 0, 0, 13, 3, 100, ""}, Row{11, 0, 0, 5, 5, 100, ""}, Row{11, 0, 0, 5, 3, 0, ""},
          Row{11, 0, 0, 5, 0, 100, ""}, Row{11, 0, 0, 5, -3, 100, ""}}) {
        SCOPED_TRACE(fmt::format("{} {} {} {} {} {}", row.adsAfter, row.adChance, row.rated, row.rateFrom,
                                 row.rateEvery, row.rateChance));
        Preset("Rate", row.rated);
        Enter(kBare, TypeMap::SNOW, 2);
        AdChances() = {row.adsAfter, row.adChance};
        GameConfig::Instance->percentRate = {0, 0, row.rateFrom, row.rateEvery, row.rateChance};
        RunToWin();
        Tap("PopupWin.ButtonMainMenu");
        EXPECT_THAT(Events(), Contains("POPUP_WELL_DONE_CLICK_MENU"));
        // Long enough for an unhindered exit to reach the map, so still being in the game scene
        // means that something stands in the way.
        Step(2 * kSecond);
        EXPECT_EQ(Scene(), row.first.empty() ? "MapScene" : "GameScene");
        if (!row.first.empty()) Tap(row.first);
        AwaitScene("MapScene");
        // Leaving the prompt by its exit must not count as having rated.
        EXPECT_EQ(Store::GetInt("Rate"), row.rated);
    }
}

TEST_F(WinTest, RatingIsRememberedOpensTheStoreAndGoesOn) {
    Enter(kBare, TypeMap::SNOW, 2);
    // From level 1, every level, at 100 percent: the prompt is certain.
    GameConfig::Instance->percentRate = {0, 0, 1, 1, 100};
    RunToWin();
    Tap("PopupWin.ButtonRestart");
    Do("back; step 2");
    EXPECT_EQ(Time::Scale(), 1) << "a pause under the prompt would freeze the way out";
    Tap("PopupRate.Rate");
    EXPECT_THAT(Buttons(), IsEmpty());
    ASSERT_TRUE(StepUntil([&] { return levelLoads == 2; }));
    // The button pressed was restart, so after the prompt the same level 2 is loaded and not level
    // 3.
    EXPECT_EQ(Level().level, 2);
    EXPECT_EQ(Store::GetInt("Rate"), 1);
    EXPECT_THAT(Links(), ElementsAre(testing::EndsWith("?id=" + Device::Current().AppIdentifier())));
}

TEST_F(WinTest, ABossIsFollowedByItsMapsStoryAndTheLastByTheMap) {
    // The first entry is written as a pair so that the braces after it can take its type. Desert
    // is tried with both buttons, since neither may lead to a story.
    for (const auto& [map, button] : {std::pair(TypeMap::FOREST, "PopupWin.ButtonNext"),
                                      {TypeMap::HOUSE, "PopupWin.ButtonMainMenu"},
                                      {TypeMap::DESERT, "PopupWin.ButtonNext"},
                                      {TypeMap::DESERT, "PopupWin.ButtonMainMenu"}}) {
        SCOPED_TRACE(fmt::format("{} {}", NameOf(map), button));
        Enter(kRich, map, 10);
        RunToWin();
        Await(button);
        Step(4 * kSecond);
        EXPECT_GT(TimesHeard("EffectFirework"), 0);
        // The row does hold coins, but after a boss there are fireworks and no coin count.
        EXPECT_EQ(TimesHeard("CoinWin"), 0);
        EXPECT_FALSE(CanTap("PopupWin.ButtonVideoX2"));
        Tap(button);
        Step(2 * kSecond);
        EXPECT_EQ(CanTap("StoryTutorial.Skip"), map != TypeMap::DESERT);
        AwaitScene("MapScene");
    }
}

TEST_F(WinTest, InALevelOnItsOwnEveryWayOutLoadsItAgain) {
    for (const char* button : {"PopupWin.ButtonMainMenu", "PopupWin.ButtonRestart", "PopupWin.ButtonNext"}) {
        Play(kRich);
        RunToWin();
        Tap(button);
        // The way out needs a moment to start; the level that then comes into play must be a new
        // one, not yet won.
        Step(2);
        AwaitPlay();
        EXPECT_FALSE(Level().Won()) << button;
    }
}
