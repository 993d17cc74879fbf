// What a level of the started game stores, reports and plays.
#include "core/progress/AchievementsDictionary.h"
#include "core/sound/SoundManager.h"
#include "support/WindowTest.h"

using namespace testing;

// Enter starts a level on the progress that earlier ones left behind, so later rounds of a loop
// build on the first. The helpers read the outcome from the achievements, the sound manager and
// the event log.
class LevelResultTest : public WindowTest {
protected:
    static int Progress(Species species) {
        return AchievementsDictionary::Achievement(species).achievementInformation.finish;
    }
    static bool Plays(SoundClip tune) {
        // tune is a pointer to a member of SoundManager, so the clip is looked up on the instance
        // of the moment and compared with the one now playing.
        return SoundManager::instance->audioMusic->Clip() == SoundManager::instance.Get()->*tune;
    }
    /// A gate drops the held direction, so the button is let go.
    void PassGate() {
        Do("down right");
        ASSERT_TRUE(StepUntil([] { return Hero().win; }));
        Do("up right");
        AwaitPlay();
    }
    std::vector<std::string> LevelEvents() const {
        std::vector<std::string> events = Events();
        // Keeps only events that name a level. Others, such as OPEN_GAME_SCENE, have to be checked
        // through Events.
        std::erase_if(events, [](const std::string& name) { return name.find("_LEVEL_") == name.npos; });
        return events;
    }
};

TEST_F(LevelResultTest, OnlyAFirstWinAndNewStarsCountAndOnlyOnceTheTutorialIsBehind) {
    // The rows build on each other, and each asterisk is a star. In phase 1 a win with three stars
    // stores nothing. In phase 2 the win with two counts as a level and two stars, the one with
    // none changes nothing, and the one with three adds a single star. The boss count moves along
    // with the levels.
    const struct {
        int phase;
        const char* row;
        int best, levels, stars;
    } wins[]{
        {1, ".S.*.*.*...........F...", -1, 0, 0},
        {2, ".S.*.*.............F...", 2, 1, 2},
        {2, ".S.................F...", 2, 1, 2},
        {2, ".S.*.*.*...........F...", 3, 1, 3},
    };
    for (const auto& [phase, row, best, levels, stars] : wins) {
        SCOPED_TRACE(row);
        tutorialPhase = phase;
        Enter(Wave(Flat(row)));
        RunToWin();
        EXPECT_EQ(Database::Selected()->numberStar, best);
        EXPECT_EQ(Progress(Species::PassLevel), levels);
        EXPECT_EQ(Progress(Species::KillBoss), levels);
        EXPECT_EQ(Progress(Species::CollectStar), stars);
    }
}

TEST_F(LevelResultTest, CoinsAreStoredAsTheyArriveAndCountUntilTheirAchievementIsDone) {
    for (const bool done : {false, true}) {
        SCOPED_TRACE(done ? "the achievement is done" : "the achievement is open");
        Enter(Wave(Flat(".S..oo.............F..")));
        AchievementInformation& coins =
            AchievementsDictionary::Achievement(Species::CollectCoin).achievementInformation;
        // Read anew in each round, because the second begins with the coins of the first.
        const int last = coins.count.back().number, before = Store::GetInt("Coin");
        coins.finish = done ? last : 0;
        // Stops after the two coins and well short of the finish, so the 20 must have been stored
        // on arrival and not by a win. Once the achievement is done the coins still arrive, but
        // its progress stays at the last target.
        RunTo(7);
        ASSERT_TRUE(StepUntil([&] { return DataPlayer::coin == before + 20; }));
        EXPECT_EQ(Store::GetInt("Coin"), before + 20);
        EXPECT_EQ(Progress(Species::CollectCoin), done ? last : 20);
        EXPECT_FALSE(Level().Won());
    }
}

TEST_F(LevelResultTest, EventsNameTheLevelAndItsMap) {
    const std::string twoWaves = Wave(Flat(".S...G..............")) + Wave(Flat(".S.....F............"));
    // Level numbers are written with two digits, so 3 appears as 03. The tenth level below reports
    // no EARN_COIN event.
    Enter(twoWaves, TypeMap::CAVE, 3);
    PassGate();
    RunToWin();
    EXPECT_THAT(LevelEvents(),
                ElementsAre("WAVE_ON_LEVEL_03_TYPE_MAP_CAVE", "WAVE_OUT_LEVEL_03_TYPE_MAP_CAVE",
                            "EARN_COIN_LEVEL_03_MAP_CAVE", "WIN_LEVEL_03_TYPE_MAP_CAVE"));

    Enter(twoWaves, TypeMap::HOUSE, 10);
    PassGate();
    RunToWin();
    EXPECT_THAT(LevelEvents(),
                ElementsAre("WAVE_ON_LEVEL_10_TYPE_MAP_HOUSE", "WAVE_OUt_LEVEL_10_TYPE_MAP_HOUSE",
                            "WIN_LEVEL_10_TYPE_MAP_HOUSE"));

    // This part loads the scene directly instead of calling Enter, so the events of the win above
    // have to be cleared by hand.
    ClearLog();
    LoadSceneManager::ChangeScene(DataString::GAME_SCENE, false);
    AwaitPlay();
    Level().GameOver();
    EXPECT_THAT(Events(), Contains("OPEN_GAME_SCENE"));
    EXPECT_THAT(LevelEvents(), ElementsAre("PLAY_LEVEL_10_TYPE_MAP_HOUSE", "FAIL_LEVEL_10_TYPE_MAP_HOUSE"));
}

TEST_F(LevelResultTest, TheTutorialHasNoMapToNameInItsEvents) {
    // In phase 0 the tutorial is played and no level is selected. The test then goes through
    // shooting, a gate, a death without lives and the game over, each of which has to manage
    // without a level to name.
    tutorialPhase = 0;
    Boot(Wave(Flat(".S...G..............")) + Wave(R"(
.S..................
####...#############
)"));
    LoadSceneManager::ChangeScene(DataString::GAME_SCENE, false);
    ASSERT_TRUE(StepUntil(GameController::Playing, 25 * kSecond));
    ASSERT_EQ(Database::Selected(), nullptr);
    // With a single boomerang, the one attack must give exactly one shot sound.
    Hero().addBumerang(1);
    Do("down attack; step 2; up attack");
    PassGate();
    DataPlayer::alive = 0;
    RunToDeath();
    ASSERT_TRUE(StepUntil([] { return Level().panelHelp->ActiveSelf(); }));
    Level().GameOver();
    EXPECT_TRUE(Level().panelGameover->ActiveSelf());
    EXPECT_EQ(TimesHeard("PlayerShoot"), 1);
    EXPECT_THAT(Events(), Contains("OPEN_GAME_SCENE"));
    EXPECT_THAT(LevelEvents(), IsEmpty());
}

TEST_F(LevelResultTest, EachWaveBringsItsOwnTune) {
    // The first wave takes the tune of the snow map; the second has the mode WATER, which takes
    // precedence over the map.
    Enter(Wave(Flat(".S...G..............")) + Wave(Flat(".S............F....."), {}, "mode = 'WATER'"),
          TypeMap::SNOW);
    EXPECT_TRUE(Plays(&SoundManager::BackgroundSnow));
    PassGate();
    EXPECT_TRUE(Plays(&SoundManager::BackgroundWater));
}
