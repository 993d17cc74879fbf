/*
 * Exercises the settings panel over a paused level and on the map: its sub-windows, volumes, links
 * and the editor that moves the on-screen controls. Each paused test enters a fresh level, so
 * pausing a second time also shows what was stored and survives a reload. Positions are compared
 * in anchored coordinates, or on screen where an editor copy is set against the real button.
 */
#include "engine/input/Input.h"
#include "popups/settings/ButtonUI.h"
#include "popups/settings/SettingButtonControl.h"
#include "support/WindowTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

class SettingsTest : public WindowTest {
protected:
    void Pause() {
        Enter(Wave(Flat(".S..................")));
        Tap("UIController.ButtonPause");
    }
    void OpenEditor() {
        Tap("SettingManager.ButtonSettingPosition");
        Await("SettingManager.ButtonSavePosition");
    }
    // The index is that of the editor's own list. Entry 2 stands for the jump button, and entries
    // 0 and 1, like 2 and 3, are partners that may not overlap.
    static RectTransform& InEditor(size_t index) { return *Find<SettingManager>().rect[index]->rect; }
    // Drag takes an offset and not a target, so the present position is subtracted: from (-500,
    // 300) to (-600, 400) it is (-100, 100).
    void DragTo(size_t index, Vec2 anchored) {
        Drag(InEditor(index).Object(), anchored - InEditor(index).AnchoredPosition());
    }
};

// Allows for float rounding with a distance below 0.1, and prints the actual point when it fails.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "at " << arg.x << ", " << arg.y;
    return Distance(arg, {float(x), float(y)}) < 0.1f;
}

TEST_F(SettingsTest, ThePausePanelAndAllItOpensWorkWhileTimeStandsStill) {
    Preset("Coin", 5000);
    Pause();
    Await("SettingManager.ButtonExit");
    const double paused = Time::Now();
    EXPECT_FALSE(Input::MultiTouch());
    for (const char* button :
         {"SettingManager.ButtonRestart", "ConfirmPopUp.No", "SettingManager.ButtonSettingPosition",
          "SettingManager.ButtonCancelSettingPosition", "SettingManager.ButtonShop", "ButtonShop.CoinVideo"})
        Tap(button);
    WatchAd();
    for (const char* button : {"GiftShop.Exit", "PopupShop.ButtonPowerUp", "ButtonShop.BuyByGold",
                               "GiftShop.Exit", "PopupShop.Exit", "SettingManager.ButtonExit"})
        Tap(button);
    // Game time has not moved by a single tick through the whole tour, so no window in it may wait
    // on the game clock.
    EXPECT_EQ(Time::Now(), paused);
    EXPECT_THAT(Buttons(), IsEmpty());
    EXPECT_EQ(Level().bumerangText->text, "10");
    AwaitPlay();
    EXPECT_TRUE(Input::MultiTouch());
    // One load shows that answering No to the restart question left the level alone.
    EXPECT_EQ(levelLoads, 1);
}

TEST_F(SettingsTest, ReplayAndGiveUpAskAndPassTheirOwnInterstitial) {
    // The chance is a pointer to member, so each row forces the one percentage that belongs to its
    // button. The loads tell a replay, which builds the level a second time, from giving up, which
    // does not.
    struct Row {
        const char *button, *event, *scene;
        int PercentAds::*chance;
        int loads;
    };
    for (const Row& row : {Row{"SettingManager.ButtonRestart", "PAUSE_CLICK_REPLAY_YES", "GameScene",
                               &PercentAds::replayPauseAdsPercent, 2},
                           Row{"SettingManager.ButtonMainMenu", "PAUSE_CLICK_GIVE_UP_YES", "MapScene",
                               &PercentAds::giveupPauseAdsPercent, 1}}) {
        Pause();
        AdChances().*row.chance = 100;
        Tap(row.button);
        Tap("ConfirmPopUp.Yes");
        WatchAd();
        EXPECT_THAT(Buttons(), IsEmpty());
        Step(3 * kSecond);
        EXPECT_EQ(Scene(), row.scene);
        EXPECT_EQ(levelLoads, row.loads);
        EXPECT_EQ(TimesSent(row.event), 1);
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(SettingsTest, VolumesStepWithinTheirRangeAndFollowAFinger) {
    Preset("Sound", 4);
    Preset("Music", 1);
    Pause();
    // The second round presses against the limits: sound goes 4, 5, 5 and music 1, 0, 0.
    for (int i = 0; i < 2; ++i) {
        Tap("SettingButtonControl.IncreaseSoundVolume");
        Tap("SettingButtonControl.ReduceMusicVolume");
    }
    EXPECT_EQ(Store::GetInt("Sound"), 5);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Store::GetInt("Music", -1), 0);

    const auto& volumes = Find<SettingButtonControl>();
    for (const size_t mark : {2u, 4u, 0u}) {
        // A drag by nothing is a press on the icon's own place. Icon 2 gives volume 3 and lights
        // three icons; the order 2, 4, 0 covers rising, the top and falling.
        Drag(*volumes.iconMusic[mark], {});
        EXPECT_EQ(Store::GetInt("Music"), int(mark) + 1);
        EXPECT_EQ(
            std::ranges::count_if(volumes.iconMusic, [](const auto& each) { return each->ActiveSelf(); }),
            mark + 1);
    }
    // The middle of a slider of five steps is 2.5, which goes to 2 and not to 3.
    Drag(volumes.sliderSound->Object(), {});
    EXPECT_EQ(Store::GetInt("Sound"), 2) << "a half goes to the even step";
}

TEST_F(SettingsTest, OnTheMapItLeadsToHelpAboutAndHome) {
    EnterMap();
    // The two strings mix characters that the link must escape, the space, the percent sign and
    // the two UTF-8 bytes of the accented letter, with & and ? that it leaves as they are.
    GameConfig::Instance->emailSubject = "Hi & bye?";
    GameConfig::Instance->emailBody = "100% café";
    Find<SettingManager>().SetActive(true);
    for (const char* button : {"SettingManager.ButtonHelp", "HelpPopup.Exit", "SettingManager.ButtonAboutUs",
                               "AboutPopup.Feedback", "AboutPopup.Rate"})
        Tap(button);
    EXPECT_THAT(Links(),
                ElementsAre("mailto:bramblehop@example.org?subject=Hi%20&%20bye?&body=100%25%20caf%C3%A9",
                            testing::EndsWith(Device::Current().AppIdentifier())));
    for (const char* button : {"AboutPopup.Exit", "SettingManager.ButtonBackHome", "ConfirmPopUp.Yes"})
        Tap(button);
    AwaitScene("HomeScene");
    EXPECT_THAT(Events(), ElementsAre("SETTING_CLICK_HELP", "SETTING_CLICK_ABOUT", "SETTING_CLICK_HOME"));
}

TEST_F(SettingsTest, OnlyASavedLayoutMovesTheRealButtonsAndSurvivesARestart) {
    Pause();
    // Looked up anew at each call, because every Pause replaces the level and with it the button.
    const auto realJump = [] { return Level().buttoncontrol[GameController::kJump]; };
    const Vec2 factory = realJump()->AnchoredPosition();
    OpenEditor();
    DragTo(2, {-600, 400});
    Tap("SettingManager.ButtonCancelSettingPosition");
    EXPECT_EQ(realJump()->AnchoredPosition(), factory);
    OpenEditor();
    EXPECT_THAT(InEditor(2).AnchoredPosition(), IsAt(factory.x, factory.y));

    DragTo(2, {-600, 400});
    // The editor's copy and the real button are compared by where they appear on screen, so the
    // point is taken while the editor is still open.
    const Vec2 onScreen = Camera::WorldToScreen(InEditor(2).Position());
    Tap("SettingManager.ButtonSavePosition");
    Tap("SettingManager.ButtonCancelSettingPosition");
    EXPECT_THAT(Camera::WorldToScreen(realJump()->Position()), IsAt(onScreen.x, onScreen.y));

    Pause();
    EXPECT_THAT(realJump()->AnchoredPosition(), IsAt(-600, 400));
    OpenEditor();
    Tap("SettingManager.ButtonDefaultPosition");
    EXPECT_THAT(InEditor(2).AnchoredPosition(), IsAt(factory.x, factory.y));
    // Save was not pressed after the default button, yet the reloaded level has the factory place
    // again.
    Pause();
    EXPECT_EQ(realJump()->AnchoredPosition(), factory);
}

TEST_F(SettingsTest, ADroppedControlStaysInItsBoxAndOffItsPartner) {
    struct Row {
        size_t control;
        Vec2 partner, dropped, rests;
    };
    Pause();
    OpenEditor();
    // The first two rows are clamped to the box: (900, 700) to (690, 660), and (60, -60) to (0,
    // 0). The next five land too near the partner and are set 220 from it, control 0 along x and
    // control 2 along y: 300 + 220 = 520. Where that side leaves the box the other is used, as 600
    // + 220 = 820 exceeds 690 and gives 600 - 220 = 380. In the last row the gap is 221, so
    // nothing moves.
    for (const Row& row :
         {Row{0, {300, 300}, {900, 700}, {690, 660}}, Row{2, {-300, 300}, {60, -60}, {0, 0}},
          Row{0, {300, 300}, {310, 300}, {520, 300}}, Row{0, {600, 300}, {610, 300}, {380, 300}},
          Row{0, {100, 300}, {60, 310}, {320, 310}}, Row{2, {-300, 300}, {-310, 250}, {-310, 80}},
          Row{2, {-400, 100}, {-410, 50}, {-410, 320}}, Row{0, {300, 300}, {79, 300}, {79, 300}}}) {
        Tap("SettingManager.ButtonDefaultPosition");
        // The partner goes first, since it is the drop of the control that must give way; the
        // partner's own place is checked afterwards.
        DragTo(row.control + 1, row.partner);
        DragTo(row.control, row.dropped);
        EXPECT_THAT(InEditor(row.control).AnchoredPosition(), IsAt(row.rests.x, row.rests.y));
        EXPECT_THAT(InEditor(row.control + 1).AnchoredPosition(), IsAt(row.partner.x, row.partner.y));
    }
}
