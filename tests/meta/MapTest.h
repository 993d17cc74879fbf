// A fixture that reaches the real home and map screens, as a player does.
#pragma once

#include "meta/map/HUDMap.h"
#include "meta/map/ItemLevel.h"
#include "meta/map/LoadingMap.h"
#include "meta/map/MapManager.h"
#include "support/WindowTest.h"

class MapTest : public WindowTest {
protected:
    static constexpr char kPlay[] = "HomeScene.OnTapToPlay", kLevel[] = "ItemLevel.OnItemOnClick";

    MapTest() { PresetReturningPlayer(); }

    void PresetReturningPlayer() {
        Preset("FIRST_SIGNIN", 1);
        Preset("VERSION_UPDATE", "1.0");
        Preset("FirstPlay", 2);
    }
    /// Starts the game at that time. No window opens by chance, unless the test turns its chance up again.
    void OpenHome(const std::string& now = "2031-03-15T12:00:00") {
        Launch({"--size", screenSize, "--now", now});
        Await(kPlay);
        Config().percentShowDailyReward = Config().percentShowSpin = 0;
        Config().percentRate.percentShowPopupRateOnMapScene = 0;
    }
    /// From the home screen, until the curtains have opened and the level buttons stand.
    void GoToMap() {
        Tap(kPlay);
        AwaitMap();
    }
    void AwaitMap() {
        AwaitScene("MapScene");
        ASSERT_TRUE(StepUntil([] { return !FindActive<ItemLevel>().empty(); }));
        Step(kSecond / 3);
    }
    void OpenMap(const std::string& now = "2031-03-15T12:00:00") {
        OpenHome(now);
        GoToMap();
    }
    /// Presses a window's close button, and lets it go.
    void Close(const std::string& window) {
        Tap(window + ".Exit");
        Step(kSecond / 2);
    }
    /// Records wins of a map's first levels with these stars, as playing them would.
    static void Win(TypeMap map, const std::vector<int>& stars) {
        Database& database = *Database::Instance;
        for (size_t i = 0; i < stars.size(); ++i) {
            database.itemLevelSelected = &database.GetListItemLevelModel(map)->at(i);
            database.SaveMapDataModel(stars[i], nullptr, nullptr);
        }
        database.itemLevelSelected = nullptr;
    }

    int Reachable(std::string_view button) const { return int(std::ranges::count(Buttons(), button)); }
    static GameConfig& Config() { return *GameConfig::Instance; }
};
