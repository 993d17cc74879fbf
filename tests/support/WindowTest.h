// A fixture for the windows: the started game, with a level written in the test and a bare map screen.
#pragma once

#include "core/DataString.h"
#include "core/DrawOrder.h"
#include "core/config/GameConfig.h"
#include "core/flow/LoadSceneManager.h"
#include "core/flow/LoadingSplash.h"
#include "core/progress/Database.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Ui.h"
#include "scenes/level/GameSceneBuilder.h"
#include "scenes/popups/GiftBoxes.h"
#include "scenes/popups/SettingsWindow.h"
#include "scenes/popups/ShopWindow.h"
#include "services/ads/Ads.h"
#include "support/Files.h"
#include "support/LevelTest.h"

class WindowTest : public LevelTest {
protected:
    /// Starts the game with the save as it is, and enters that level, for which `toml` stands in.
    void Enter(std::string_view toml, TypeMap map = TypeMap::FOREST, int number = 1) {
        Boot(toml);
        Database::Instance->itemLevelSelected =
            &Database::Instance->GetListItemLevelModel(map)->at(size_t(number - 1));
        LoadSceneManager::ChangeScene(DataString::GAME_SCENE, false);
        AwaitPlay();
        ClearLog();
    }
    /// The same for the map screen, which holds nothing but the windows under test, switched off.
    void EnterMap() {
        Boot({});
        Engine::Current().scenes.Load(DataString::MAP_SCENE);
        AwaitScene(DataString::MAP_SCENE);
        ClearLog();
    }
    /// Past the splash, on an empty home screen, with a video loaded.
    void Boot(std::string_view toml) {
        Preset(DataString::FIRST_SIGNIN, 1);
        Preset(DataString::FIRST_PLAY, tutorialPhase);
        const TestLevel level{.file = folder.Path() / "level.toml"};
        WriteFile(level.file, toml);
        Launch({"--size", screenSize, "--now", "2031-04-09T12:00:00"});
        Scenes& scenes = Engine::Current().scenes;
        scenes.Register(DataString::HOME_SCENE, [](GameObject&) {});
        scenes.Register(DataString::MAP_SCENE, BuildBareMap);
        scenes.Register(DataString::GAME_SCENE, [this, level](GameObject& root) {
            ++levelLoads;
            BuildGameScene(root, level);
        });
        AwaitScene(DataString::HOME_SCENE);
        LoadingSplash::Instance->Hide();
        ASSERT_TRUE(StepUntil([] { return !LoadingSplash::Instance && Ads::IsVideoReady(); }));
        levelLoads = 0;
    }

    /// Holds the right button until the level is won.
    void RunToWin() {
        Do("down right");
        ASSERT_TRUE(StepUntil([] { return Level().Won(); }));
        Do("up right");
    }
    /// Holds the right button until the hero is dead.
    void RunToDeath() {
        Do("down right");
        ASSERT_TRUE(StepUntil([] { return Hero().dead; }));
        Do("up right");
    }
    void Await(std::string_view button) {
        ASSERT_TRUE(StepUntil([&] { return CanTap(button); })) << button;
    }
    /// Lets the advertisement that is coming up play to its end.
    void WatchAd() {
        Await("Ad.Close");
        ASSERT_TRUE(StepUntil([&] { return !CanTap("Ad.Close"); }));
        Step(3);
    }
    /// A finger goes down on the object, moves that many canvas units, and lets go.
    void Drag(const GameObject& object, Vec2 by) {
        const Vec2 from = Camera::WorldToScreen(object.Position());
        const Vec2 to = Camera::WorldToScreen(object.Position() + by / kPixelsPerUnit);
        Do(fmt::format(
            "touch 1 down {0} {1}; step 1; touch 1 move {2} {3}; step 1; touch 1 up {2} {3}; step 1", from.x,
            from.y, to.x, to.y));
    }

    bool Shows(std::string_view text) const { return std::ranges::count(Texts(), text) > 0; }
    int TimesSent(std::string_view event) const { return int(std::ranges::count(Events(), event)); }
    /// As stored: coins, boomerangs, lives.
    using Purse = std::array<int, 3>;
    static Purse Stored() {
        return {Store::GetInt("Coin"), Store::GetInt("Bumerang"), Store::GetInt("Alive")};
    }
    static PercentAds& AdChances() { return GameConfig::Instance->percentAds; }

    std::string screenSize = "1920x1080";
    int tutorialPhase = 2;
    int levelLoads = 0;

private:
    static void BuildBareMap(GameObject& root) {
        root.AddChild("Camera").Add<Camera>();
        GameObject& canvas = Ui::AddCanvas(root, "Popups", CanvasOrder::kPopups);
        BuildSettingsPanel(canvas);
        BuildShop(canvas);
        BuildDailyBox(canvas);
        BuildSpinBox(canvas);
        BuildAchievementBox(canvas);
        BuildChestBox(canvas);
    }

    TemporaryFolder folder;
};
