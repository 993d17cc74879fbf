/*
 * Checks what a start of the game reads from the store, repairs and writes back. Tests preset raw
 * stored values, start or restart the game, and then compare the static player fields with the
 * store. A first run overwrites the progress with fixed values, while later runs keep it, clamp it
 * into range, and read the control layout from its own JSON text.
 */
#include "core/config/GameConfig.h"
#include "core/progress/DataPlayer.h"
#include "support/StartedGameTest.h"

using StartUpTest = StartedGameTest;

TEST_F(StartUpTest, EveryStartBeforeTheTermsAreAcceptedStoresTheFirstRunValues) {
    // Progress without a first-run mark does not count: the 77 coins are replaced by 0.
    Preset("Coin", 77);
    Launch({"--size", "2400x1080"});
    EXPECT_TRUE(GameConfig::firstPlay);
    EXPECT_FLOAT_EQ(GameConfig::ratio, 0.8f);
    // 864 is 0.8 of the window's height of 1080.
    EXPECT_FLOAT_EQ(DataPlayer::height, 864);
    EXPECT_EQ(DataPlayer::coin, 0);
    EXPECT_EQ(DataPlayer::music, 5);
    for (const char* key : {"Sound", "Music"}) EXPECT_EQ(Store::GetInt(key), 5) << key;
    for (const char* key :
         {"Coin", "Alive", "Bumerang", "CoinVideo", "BumerangVideo", "DailyRewards", "DailyRewarded"}) {
        // The default of -1 tells a stored zero from a key that was never written.
        EXPECT_EQ(Store::GetInt(key, -1), 0) << key;
    }
    for (const char* key : {"FirstPlay", "TITLE_UPDATE", "CONTENT_UPDATE", "LINK_UPDATE", "FIRST_SIGNIN"}) {
        EXPECT_FALSE(Store::HasKey(key)) << key;
    }
    EXPECT_EQ(Store::GetString("VERSION_UPDATE"), "1.0");
    EXPECT_TRUE(Store::HasKey("CONTROL_POSITION"));
}

TEST_F(StartUpTest, EachCounterSurvivesARestartUnderItsOwnKey) {
    using enum DataPlayer::Species;
    // Ties each species to its store key and its static field. A new counter needs a row here to
    // be covered.
    const std::tuple<DataPlayer::Species, const char*, int*> counters[]{
        {sound, "Sound", &DataPlayer::sound},
        {music, "Music", &DataPlayer::music},
        {tutorial, "FirstPlay", &DataPlayer::tutorial},
        {coin, "Coin", &DataPlayer::coin},
        {alive, "Alive", &DataPlayer::alive},
        {bumerang, "Bumerang", &DataPlayer::bumerang},
        {coinVideo, "CoinVideo", &DataPlayer::coinVideo},
        {bumerangVideo, "BumerangVideo", &DataPlayer::bumerangVideo},
        {dailyReward, "DailyRewards", &DataPlayer::dailyReward},
        {dailyRewarded, "DailyRewarded", &DataPlayer::dailyRewarded},
    };
    Start();
    int value = 0;
    // Every counter gets a different value, 1 to 10, so two swapped keys would show. The field is
    // spoiled after saving, so that only a value read from the store can pass after the restart.
    for (const auto& [species, key, field] : counters) {
        *field = ++value;
        DataPlayer::Set(species);
        *field = -1;
    }
    Restart();
    EXPECT_FALSE(GameConfig::firstPlay);
    value = 0;
    for (const auto& [species, key, field] : counters) {
        EXPECT_EQ(Store::GetInt(key), ++value) << key;
        EXPECT_EQ(*field, value) << key;
    }
}

// Values are clamped to the nearest bound: 900 becomes 5, -3 becomes 0, and the largest int
// becomes 999,999,999.
TEST_F(StartUpTest, ACounterThatIsStoredOutOfRangeIsBroughtBackIntoIt) {
    Preset("Sound", 900);
    Preset("Alive", -3);
    Preset("Coin", std::numeric_limits<int>::max());
    Start();
    EXPECT_EQ(DataPlayer::sound, 5);
    EXPECT_EQ(DataPlayer::alive, 0);
    EXPECT_EQ(DataPlayer::coin, 999'999'999);
}

// The first run's values would go over the player's. A mark too deep to keep is kept as a small one.
TEST_F(StartUpTest, AFirstRunMarkOfAnOddTypeStillMarksTheFirstRunOver) {
    // Seventeen nested arrays are one level more than the store keeps.
    const std::string tooDeep = std::string(17, '[') + std::string(17, ']');
    for (const std::string& mark : {std::string("true"), std::string("[1]"), tooDeep}) {
        SCOPED_TRACE(mark);
        Wipe();
        Preset("Coin", 500);
        Preset("Alive", 9);
        Preset("FIRST_SIGNIN", Store::Foreign{mark});
        // Clears the log for each mark, so that the count below belongs to this launch alone.
        ForgetLines();
        Launch();
        EXPECT_FALSE(GameConfig::firstPlay);
        EXPECT_EQ(DataPlayer::coin, 500);
        // Compares a count with a bool: exactly one such line for the mark that is too deep, and
        // none for the others.
        EXPECT_EQ(LinesWith("1 value nested more than 16 deep was dropped"), mark == tooDeep);
        Store::Flush();
        // The second start reads what the first one wrote back, so a mark lost in saving would
        // bring the first-run values now.
        Restart();
        EXPECT_EQ(DataPlayer::coin, 500);
        EXPECT_EQ(Store::GetInt("Alive"), 9);
    }
}

TEST_F(StartUpTest, TheControlLayoutIsReadBackOrElseRestored) {
    Start();
    SoDataControl& layout = SoDataControl::Shared();
    layout.btnleft = {0, 10};
    layout.btnright = {690, 20};
    layout.btnjump = {-0.1f, 333.25f};
    layout.btnattack = {-300, 40};
    layout.SaveData();
    // The text is compared exactly. Whole numbers keep a trailing .0, and -0.1f is written in its
    // short form rather than with the digits of its float error.
    EXPECT_EQ(Store::GetString("CONTROL_POSITION"),
              R"({"buttonLeftX":0.0,"buttonLeftY":10.0,"buttonRightX":690.0,"buttonRightY":20.0,)"
              R"("buttonJumpX":-0.1,"buttonJumpY":333.25,"buttonAttackX":-300.0,"buttonAttackY":40.0})");
    Restart();
    EXPECT_EQ(SoDataControl::Shared().btnjump, (Vec2{-0.1f, 333.25f}));

    // Field names match whatever their case, unknown ones are skipped, and absent ones read as 0.
    // Such a text does not count as damaged.
    Preset("CONTROL_POSITION", R"({"BUTTONLEFTX":12,"other":true})");
    Start();
    EXPECT_EQ(SoDataControl::Shared().btnleft, (Vec2{12, 0}));
    EXPECT_FALSE(Store::HasKey("CONTROL_POSITION_DAMAGED"));

    // A text that is cut short, a number too large for a float, and an array in place of an
    // object. Each restores the default layout and keeps the raw text under a second key.
    for (const char* damaged : {R"({"buttonLeftX":12,"butt)", R"({"buttonLeftY":1e300})", "[]"}) {
        Preset("CONTROL_POSITION", damaged);
        Start();
        EXPECT_EQ(SoDataControl::Shared().btnleft, SoDataControl::Shared().defaultLeft);
        EXPECT_EQ(Store::GetString("CONTROL_POSITION_DAMAGED"), damaged);
    }
}
