/*
 * Plays the campaign from the first launch to the last chest through button taps and recorded
 * routes, with progress carried over restarts by the store. Press clears unasked windows before it
 * taps, Win waits for the expected level and lets a RouteFollower play it, and PlayMap strings the
 * levels of one map together. Calls to helpers that assert are wrapped in ASSERT_NO_FATAL_FAILURE,
 * because a fatal assertion leaves only the function it stands in.
 */
#include "core/DataString.h"
#include "core/progress/Database.h"
#include "routes/Route.h"
#include "routes/RouteFollower.h"
#include "support/LevelTest.h"

namespace {

/// A player without a network, who therefore never watches a video.
class WholeGame : public LevelTest {
protected:
    // The first call finds no driver and launches; later calls restart, so what follows rests on
    // stored progress.
    void StartApp() {
        driver ? Restart() : Launch();
        Do("ads offline");
        Press("HomeScene.OnTapToPlay");
    }

    /// Gets rid of one window, or page of a story, of those that come unasked.
    bool WaveAway() {
        for (const std::string& button : Buttons()) {
            if (button.ends_with(".Exit") || button == "PanelTermOfService.Accept" ||
                button == "StoryTutorial.Skip" || button == "PopupHelp.ButtonCancelRevival") {
                // One tap per call, since a tap can change which buttons exist.
                driver->Tap(button);
                return true;
            }
        }
        return false;
    }
    /// Waves windows away until the button has been within reach for longer than any of them takes to come.
    void Press(std::string_view button, int index = 0) {
        // calm counts seconds in a row with the button in reach and falls to 0 when it is covered.
        // After 90 seconds Tap is tried regardless.
        for (int seconds = 0, calm = 0; calm < 3 && seconds < 90; ++seconds) {
            Step(kSecond);
            calm = CanTap(button) ? calm + 1 : 0;
            if (calm == 0) WaveAway();
        }
        Tap(button, index);
    }
    void ChooseOnMap(int number) {
        Press("ItemLevel.OnItemOnClick", number - 1);
        // The last level of a map starts without PopupLevel.
        if (number < LevelId::kPerMap) Tap("PopupLevel.OnPlayClick");
    }
    void AwaitLevel(const std::string& name) {
        for (int ticks = 1; !RouteFollower::LevelArrives(); ++ticks) {
            ASSERT_LT(ticks, 20 * kSecond) << name << " does not come";
            ticks % kSecond == 0 && CanTap("PopupRate.Exit") ? driver->Tap("PopupRate.Exit") : Step();
        }
        ASSERT_EQ(NameOf(AsTestLevel(ChosenLevel())), name);
    }
    void Win(const std::string& name) {
        ASSERT_NO_FATAL_FAILURE(AwaitLevel(name));
        for (RouteFollower route(*driver); route.Step();) ASSERT_FALSE(Hero().dead) << name;
        // The tutorial need not count as won, and a boss fight need not give three stars.
        ASSERT_TRUE(GameController::tutorial || Level().Won()) << name;
        ASSERT_TRUE(GameController::boss || Level().Stars() == 3) << name;
    }
    /// In a boss fight, by standing still.
    void LoseEveryLife(const std::string& name) {
        ASSERT_NO_FATAL_FAILURE(AwaitLevel(name));
        ASSERT_TRUE(
            StepUntil([] { return Level().Ended() || Level().panelHelp->ActiveSelf(); }, 1800 * kSecond));
        ASSERT_EQ(DataPlayer::alive, 0);
        // If the help window is up, WaveAway first cancels the revival, which clears the way to
        // PopupLose.
        Press("PopupLose.ButtonRestart");
    }

    void PlayMap(Theme theme) {
        const bool last = theme == Theme::Desert;
        ChooseOnMap(1);
        for (int number = 1; number <= LevelId::kPerMap; ++number) {
            const std::string name = fmt::format("{}:{}", NameOf(theme), number);
            // The restart brings the same level again, so Win below still plays forest:10.
            if (name == "forest:10") {
                ASSERT_NO_FATAL_FAILURE(LoseEveryLife(name));
            }
            ASSERT_NO_FATAL_FAILURE(Win(name));
            if (number == LevelId::kPerMap) {
                // The last level has no next one to go to; the way on is the map.
                Press("PopupWin.ButtonMainMenu");
            } else if (number == 2 * int(theme) + 1) {
                StartApp();
                ChooseOnMap(number + 1);
            } else {
                Press("PopupWin.ButtonNext");
            }
        }
        // The map opens at the newest page.
        if (!last) Press("ScrollSnapRect.OnPreviousClick");
        Press("Chest.OnOpen");
        if (!last) Press("ScrollSnapRect.OnNextClick");
    }
};

TEST_F(WholeGame, IsWonByFingersAloneWithEveryStarAndChestThoughAllLivesAreLostOnTheWay) {
    StartApp();
    ASSERT_NO_FATAL_FAILURE(Win("tutorial:1"));
    Press("PopupTutorial.TapToContinue");
    for (size_t theme = 0; theme < kThemeNames.size(); ++theme)
        ASSERT_NO_FATAL_FAILURE(PlayMap(Theme(theme)));
    Press("ScrollSnapRect.OnPreviousClick");
    EXPECT_EQ(Scene(), DataString::MAP_SCENE);

    StartApp();
    int stars = 0;
    for (const TypeMap map : kMapOrder) {
        EXPECT_EQ(Store::GetInt(fmt::format("Chest_{}", NameOf(map))), 1) << NameOf(map);
        for (const ItemLevelModel& level : *Database::Instance->GetListItemLevelModel(map))
            stars += level.numberStar;
    }
    EXPECT_EQ(stars, 135);
}

}  // namespace
