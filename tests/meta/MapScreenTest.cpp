/*
 * Exercises the map screen: turning its five pages by finger and arrow, choosing levels, chests,
 * the prompts on arrival, and the layout on several screen sizes. Pull and LetGo split a drag in
 * two, so a test can look at the curtains while the finger is still down. ExpectAtRestOn then
 * checks that position, content and arrows agree on one page. Progress is recorded with Win before
 * the map is entered.
 */
#include "MapTest.h"
#include "engine/camera/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/FrameBuilder.h"
#include "meta/map/Chest.h"
#include "meta/map/LevelManager.h"

class MapScreenTest : public MapTest {
protected:
    static constexpr char kNext[] = "ScrollSnapRect.OnNextClick",
                          kPrevious[] = "ScrollSnapRect.OnPreviousClick";

    static int Page() { return Find<ScrollSnapRect>().CurrentPage(); }
    /// Holds a finger that many pixels towards the next page, after that many ticks on the way.
    void Pull(int distance, int ticks) {
        // A pull starts near the edge it moves away from, which leaves room for 1000 pixels: 1700
        // goes down to 700, and 220 goes up to 1220.
        const int from = distance > 0 ? 1700 : 220;
        Do(fmt::format("touch 1 down {} 940; step 1", from));
        // Multiplying before dividing makes the last move land exactly on the target. For 110
        // pixels in 6 ticks the finger passes 1682, 1664, 1645, 1627 and 1609 and ends at 1590.
        for (int tick = 1; tick <= ticks; ++tick)
            Do(fmt::format("touch 1 move {} 940; step 1", from - distance * tick / ticks));
        held = from - distance;
    }
    // Lifts the finger where Pull left it, so Pull has to come first; the ticks after it let the
    // page settle.
    void LetGo() { Do(fmt::format("touch 1 up {} 940; step 120", held)); }
    void ExpectAtRestOn(int page) {
        EXPECT_EQ(Page(), page);
        // The content is centred on the middle page: page 0 rests at 3840, page 2 at 0 and page 4
        // at -3840.
        EXPECT_EQ(Find<ScrollView>().content->AnchoredPosition().x, float(3840 - 1920 * page));
        EXPECT_FALSE(LoadingMap::Instance->left_1->Object().ActiveSelf());
        // Each page holds ten levels, so page 3 begins with item 30.
        EXPECT_TRUE(Find<ItemLevel>(size_t(page) * 10).Object().ActiveInHierarchy()) << "it has been filled";
        EXPECT_EQ(CanTap(kPrevious), page > 0);
        EXPECT_EQ(CanTap(kNext), page < 4);
    }

    int held = 0;
};

TEST_F(MapScreenTest, SwipesAndLongDragsTurnOnePage) {
    struct Row {
        int distance, ticks, page;
        bool curtains;
    };
    OpenMap();
    // Each row starts on the page where the last one ended. In 6 ticks 90 pixels are too few and
    // 110 are enough; in 40 ticks it takes more than 310, and 330 will do. Even 1000 pixels turn
    // one page only, and a swipe back from page 0 stays there.
    for (const Row& row :
         {Row{-500, 6, 0, true}, Row{90, 6, 0, false}, Row{110, 6, 1, true}, Row{310, 40, 1, false},
          Row{330, 40, 2, true}, Row{1000, 6, 3, true}, Row{-1000, 40, 2, false}, Row{-330, 40, 1, true}}) {
        SCOPED_TRACE(fmt::format("{} in {} ticks", row.distance, row.ticks));
        // Without this, the sound would be counted over the earlier rows too.
        ClearLog();
        Pull(row.distance, row.ticks);
        LetGo();
        ExpectAtRestOn(row.page);
        EXPECT_EQ(TimesHeard("ShowEffectMap"), row.curtains ? 1 : 0);
    }
    // Four different pages were visited, but only three may still be active.
    EXPECT_EQ(FindActive<LevelManager>().size(), 3u);
}

TEST_F(MapScreenTest, TheCurtainsFollowADragInEitherDirection) {
    OpenMap();
    const LoadingMap& curtains = *LoadingMap::Instance;
    for (const auto& [distance, open] : {std::pair{160, 0.5f}, std::pair{-400, 0.f}}) {
        Pull(distance, 30);
        EXPECT_TRUE(curtains.left_1->Object().ActiveSelf());
        // An offset of zero means closed, and a curtain's full width means open. The left one
        // leaves towards negative x and the right one towards positive x, whichever way the finger
        // goes.
        EXPECT_NEAR(curtains.left_1->AnchoredPosition().x, -open * curtains.left_1->size.x, 0.1f);
        EXPECT_NEAR(curtains.right_2->AnchoredPosition().x, open * curtains.right_2->size.x, 0.1f);
        LetGo();
    }
}

TEST_F(MapScreenTest, ArrowsTurnThePagesAndHasteLeavesNoneBlank) {
    OpenMap();
    // The second tap comes 25 ticks into the move and is dropped, so one page is turned and one
    // event is sent.
    Do(fmt::format("tap {0}; step 25; tap {0}; step 120", kNext));
    ExpectAtRestOn(1);
    EXPECT_EQ(TimesSent("CLICK_BUTTON_NEXT_THEMES"), 1) << "the second came during the move";

    // With no ticks between them both taps count, which leads from page 1 to page 3.
    Do(fmt::format("tap {0}; tap {0}; step 120", kNext));
    ExpectAtRestOn(3);

    // A finger catches the page on its way in.
    Do(fmt::format("tap {}; step 40", kNext));
    // The curtains are hidden by hand while the page is still moving, and then a pull of 30
    // pixels, too short to turn a page, must let it come to rest on page 4.
    LoadingMap::Instance->Hide(nullptr);
    Step(20);
    Pull(30, 2);
    LetGo();
    ExpectAtRestOn(4);

    Do(fmt::format("tap {}; step 120", kPrevious));
    ExpectAtRestOn(3);
    EXPECT_EQ(TimesSent("CLICK_BUTTON_BACK_THEMES"), 1);
}

TEST_F(MapScreenTest, OnlyOpenLevelsTakeATouchAndShowTheirBestStars) {
    OpenHome();
    Win(TypeMap::FOREST, {3, 2, 1});
    GoToMap();
    // The total leaves out the tenth level: nine levels of three stars make 27, of which 3 + 2 + 1
    // are earned.
    EXPECT_TRUE(Shows("6/27"));
    // The three won levels and the next one are open.
    EXPECT_EQ(Reachable(kLevel), 4);
    EXPECT_FALSE(Find<ItemLevel>(2).marker->ActiveSelf());
    EXPECT_TRUE(Find<ItemLevel>(3).marker->ActiveSelf());
    // A drag over no distance is a press on a closed level, which has no reachable button for Tap
    // to find.
    Drag(Find<ItemLevel>(4).Object(), {});
    Step(kSecond);
    EXPECT_EQ(Database::Selected(), nullptr);

    Tap(kLevel, 1);
    Step(kSecond);
    const PopupLevel& popup = *HUDMap::Instance->popupLevel;
    EXPECT_TRUE(Shows("LEVEL 2"));
    EXPECT_TRUE(popup.star2->ActiveSelf() && !popup.star3->ActiveSelf());
    EXPECT_EQ(Reachable(kLevel), 0);
    Tap("PopupLevel.BtnClose");

    // Makes the advertisement before the level certain, so WatchAd can rely on it.
    Config().percentAds.playAdsPercent = 100;
    Tap(kLevel, 3);
    Tap("PopupLevel.OnPlayClick");
    WatchAd();
    AwaitScene("GameScene");
    EXPECT_EQ(TimesSent("CLICK_BUTTON_PLAY_MAP_FOREST_LEVEL_04"), 1);
}

TEST_F(MapScreenTest, ItOpensOnTheNewestMapAndABossStartsWithoutAPopUp) {
    // The stored value of 5 must still lead to page 4, the last one.
    Preset("KEY_SAVE_MAP_PLAYING", 5);
    OpenHome();
    Win(TypeMap::DESERT, std::vector(9, 3));
    GoToMap();
    ExpectAtRestOn(4);
    EXPECT_TRUE(Shows("27/27"));
    // Nine wins open the tenth level, at index 9. Its tap leads straight to the game, with no play
    // button in between.
    Tap(kLevel, 9);
    AwaitScene("GameScene");
    EXPECT_EQ(TimesSent("CLICK_BUTTON_PLAY_MAP_DESERT_LEVEL_10"), 1);
}

TEST_F(MapScreenTest, SettingsOpenedAsABossIsChosenLeaveBothFingersToTheFight) {
    OpenHome();
    Win(TypeMap::FOREST, std::vector(9, 3));
    GoToMap();
    const auto pixel = [&](std::string_view name, size_t index) {
        std::vector<Vec2> found;
        for (const Driver::ReachableButton& button : driver->Buttons())
            if (button.name == name) found.push_back(button.pixel);
        return found.at(index);
    };
    // Both positions are read before any touch, because the two fingers go down in the same tick
    // and neither button may be looked up after the other has been pressed.
    const Vec2 boss = pixel(kLevel, 9), settings = pixel("TopMap.OnSettingClick", 0);
    Do(fmt::format(
        "touch 0 down {0} {1}; touch 1 down {2} {3}; step 1; touch 0 up {0} {1}; touch 1 up {2} {3}; step 1",
        boss.x, boss.y, settings.x, settings.y));
    AwaitScene("GameScene");
    AwaitPlay();
    EXPECT_TRUE(Input::MultiTouch());
}

TEST_F(MapScreenTest, APlayerWhoOutrunsTheCalendarStillHasTheWinSaved) {
    Preset("FirstPlay", 1);
    OpenHome();
    Config().percentShowDailyReward = 100;
    // GoToMap is avoided, since its wait would give the calendar time to open before a level is
    // chosen.
    Tap(kPlay);
    Tap(kLevel);
    Await("PopupLevel.OnPlayClick");
    HUDMap::Instance->popupLevel->OnPlayClick();
    AwaitScene("GameScene");
    // The test never closes the calendar, yet the value must have moved on from 1 to 2 by the time
    // the game begins.
    EXPECT_EQ(Store::GetInt("FirstPlay"), 2);
}

TEST_F(MapScreenTest, AChestAsksForItsStarsOnEveryVisitAndThenPaysOnce) {
    OpenHome();
    // These stars add up to 17, one short of the chest's 18. The later wins raise the sixth level
    // from 2 to 3.
    Win(TypeMap::FOREST, {3, 3, 3, 3, 3, 2});
    for (int visit = 0; visit < 2; ++visit) {
        GoToMap();
        Tap("Chest.OnOpen");
        Await("PopupInfoStar.Exit");
        EXPECT_THAT(Texts(), testing::Contains(testing::StartsWith("Collect 18 stars to unlock")));
        Close("PopupInfoStar");
        LoadSceneManager::ChangeScene("HomeScene", true);
    }
    Win(TypeMap::FOREST, std::vector(6, 3));
    GoToMap();
    // Quitting while the lid lifts leaves it shut, with its gift.
    Do("tap Chest.OnOpen; step 10");
    OpenMap();
    // Two taps without a tick between them must pay a single gift.
    Do("tap Chest.OnOpen; tap Chest.OnOpen");
    Close("ChestGiftPopup");
    EXPECT_EQ(Stored(), (Purse{800, 20, 0}));
    EXPECT_TRUE(Shows("800"));

    OpenMap();
    Do("tap Chest.OnOpen; step 60");
    EXPECT_TRUE(CanTap(kLevel));
    EXPECT_EQ(Stored(), (Purse{800, 20, 0}));
    EXPECT_EQ(Store::GetInt("Chest_FOREST"), 1);
}

TEST_F(MapScreenTest, ArrivalBringsAtMostOnePrompt) {
    struct Row {
        size_t playedIndex;
        int rated;
        bool pushed, asksToRate;
    };
    // The index has to be above the configured 7, so 8 asks and 7 does not. An earlier rating or a
    // waiting message keeps the question away.
    for (const Row& row :
         {Row{8, 0, false, true}, Row{7, 0, false, false}, Row{8, 1, false, false}, Row{8, 0, true, false}}) {
        Preset("Rate", row.rated);
        OpenHome();
        Config().percentRate = {.percentShowPopupRateOnMapScene = 100,
                                .timeDelayShowPopupRateOnMapScene = 1,
                                .rateLevelDefaultOnGameWin = 7};
        // Stands in for coming back from that level, which the map reads on arrival.
        Database::Instance->itemLevelSelected =
            &Database::Instance->GetListItemLevelModel(TypeMap::FOREST)->at(row.playedIndex);
        if (row.pushed) WriteFile(DataFolder() / "inbox/news.json", R"({"version":"2"})");
        // GoToMap would wait for the level buttons and a third of a second more, and so use up
        // part of the delay measured here.
        Tap(kPlay);
        AwaitScene("MapScene");
        // The delay counts from the arrival, not from the end of the cover's fade.
        Step(kSecond + 3);
        EXPECT_EQ(Find<MapManager>().popupRate->ActiveSelf(), row.asksToRate);
        Step(kSecond);
        EXPECT_EQ(CanTap("MessagingPopup.ButtonCancel"), row.pushed);
    }
}

TEST_F(MapScreenTest, EveryButtonIsWithinReachAndOnePageIsDrawnOnEveryScreen) {
    for (const char* size : {"1280x720", "1600x720", "1024x768"}) {
        // The size is handed over at launch, so it has to be set before OpenHome.
        screenSize = size;
        OpenHome();
        for (const TypeMap map : kMapOrder) Win(map, std::vector(10, 3));
        GoToMap();
        for (int page = 4; page >= 0; --page) {
            SCOPED_TRACE(fmt::format("page {} at {}", page, size));
            // Ten levels, the chest, the top bar and the arrows.
            EXPECT_EQ(Buttons().size(), page % 4 == 0 ? 17u : 18u);
            FrameBuilder frames;
            const DrawList& frame = frames.Build(Screen::Pixels());
            EXPECT_LE(frame.Coverage(), 2);
            const auto isPage = [](const DrawBatch& batch) {
                return batch.page->file.parent_path().string().ends_with("Map");
            };
            // Neighbouring pages may be active, but just one page picture may reach the screen.
            EXPECT_EQ(std::ranges::count_if(frame.Batches(), isPage), 1);
            if (page > 0) Do(fmt::format("tap {}; step 120", kPrevious));
        }
    }
}
