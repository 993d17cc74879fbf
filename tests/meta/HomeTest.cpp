/*
 * Covers the home screen: first run, quitting, the update message, the terms panel and the test
 * switch. The fixture presets a returning player, and tests that need a new one call Wipe before
 * launching. Anything read at start has to be preset before the launch, while Config can be
 * changed only once the game is running.
 */
#include "MapTest.h"
#include "core/progress/AchievementsDictionary.h"
#include "engine/input/Input.h"
#include "meta/home/HomeScene.h"
#include "meta/prompts/PanelTermOfService.h"
#include "services/messages/CloudMessage.h"

using testing::ElementsAre;
using testing::IsSupersetOf;

using HomeTest = MapTest;

TEST_F(HomeTest, TheFirstRunIsRecordedOnceAndLeadsToTheTutorial) {
    Wipe();
    OpenHome();
    EXPECT_THAT(Buttons(), ElementsAre(kPlay));
    EXPECT_THAT(Events(), IsSupersetOf({"ACCEPT_TERMS_SERVICE", "OPEN_HOME_SCENE", "BUILD_DAY_2019_11_12"}));
    EXPECT_EQ(TimesHeard("BackgroundHome"), 1);

    OpenHome();
    // The acceptance is remembered in the store, so the second launch does not report it again.
    EXPECT_EQ(TimesSent("ACCEPT_TERMS_SERVICE"), 0);
    Tap(kPlay);
    EXPECT_THAT(Buttons(), testing::IsEmpty()) << "a second tap would load twice";
    AwaitScene("GameScene");
    EXPECT_TRUE(GameController::tutorial);
}

TEST_F(HomeTest, TheBackKeyAsksBeforeQuitting) {
    OpenHome();
    // The second press comes while the question is already up; it must neither quit nor dismiss
    // it.
    Do("back; step 60; back; step 2");
    EXPECT_THAT(Buttons(), ElementsAre("PopupQuit.OnYesClick", "PopupQuit.OnNoClick"));
    Tap("PopupQuit.OnNoClick");
    Await(kPlay);
    EXPECT_FALSE(Engine::Current().Quitting());
    Do("back");
    Tap("PopupQuit.OnYesClick");
    EXPECT_TRUE(Engine::Current().Quitting());
}

TEST_F(HomeTest, EveryQuestionHasNoOnTheLeftOfYes) {
    const auto expectNoOnTheLeft = [&](const std::string& no, const std::string& yes) {
        Await(yes);
        std::map<std::string, float> x;
        // Positions are gathered by name, so at() throws if either answer is not reachable,
        // instead of comparing with a default of 0.
        for (const auto& button : driver->Buttons()) x[button.name] = button.pixel.x;
        EXPECT_LT(x.at(no), x.at(yes)) << no;
        Tap(no);
    };
    OpenHome();
    Do("back");
    expectNoOnTheLeft("PopupQuit.OnNoClick", "PopupQuit.OnYesClick");
    GoToMap();
    Tap("TopMap.OnSettingClick");
    Tap("SettingManager.ButtonBackHome");
    expectNoOnTheLeft("ConfirmPopUp.No", "ConfirmPopUp.Yes");
}

TEST_F(HomeTest, OnlyANewerVersionBringsTheMessageAndOnlyASafeLinkOpens) {
    struct Row {
        const char *version, *link;
        bool prompts, opens;
    };
    for (const Row& row :
         {Row{"1.5", "https://example.org/new", true, true}, Row{"1.5", "", true, false},
          Row{"1.5", "/bin/sh", true, false}, Row{"0.10", "", false, false}, Row{"soon", "", false, false}}) {
        SCOPED_TRACE(fmt::format("{} {}", row.version, row.link));
        Preset("VERSION_UPDATE", row.version);
        Preset("CONTENT_UPDATE", "Ten new levels");
        Preset("LINK_UPDATE", row.link);
        Launch();
        // Some rows expect no message at all, so there is no button to wait for and a fixed time
        // has to pass instead.
        Step(5 * kSecond);
        ASSERT_EQ(Shows("Ten new levels"), row.prompts);
        if (row.prompts) Tap("MessagingPopup.ButtonUpdate");
        Step(kSecond);
        EXPECT_EQ(Links().size(), row.opens ? 1u : 0u);
        // After a refused link such as /bin/sh the home screen is usable again; after an opened
        // one the play button stays out of reach.
        EXPECT_EQ(CanTap(kPlay), !row.opens);
    }
}

TEST_F(HomeTest, TheTermsPanelOpensItsPagesAndIsAcceptedOrQuits) {
    OpenHome();
    auto& terms = Find<PanelTermOfService>();
    terms.SetActive(true);
    CloudMessage::instance->notification = true;
    Tap("PanelTermOfService.TermsOfService");
    Tap("PanelTermOfService.PrivacyPolicy");
    // Only the panel's own address is emptied. The third tap must then add nothing, which leaves
    // exactly the two links from the configuration.
    terms.privacyPolicy.clear();
    Tap("PanelTermOfService.PrivacyPolicy");
    EXPECT_THAT(Links(), ElementsAre(Config().termsOfService, Config().privacyPolicy));
    Tap("PanelTermOfService.Accept");
    Await(kPlay);
    EXPECT_EQ(TimesSent("ACCEPT_TERMS_SERVICE"), 1);
    EXPECT_FALSE(CloudMessage::instance->notification);

    terms.SetActive(true);
    // On this panel the back key quits at once, without the question that the home screen asks.
    Do("back; step 1");
    EXPECT_TRUE(Engine::Current().Quitting());
}

TEST_F(HomeTest, TheTestSwitchSkipsTheTutorialAndThenFillsThePurse) {
    const auto launchWithSwitch = [&] {
        Launch();
        Step();
        // The switch is set between the first step and the arrival of the play button. OpenHome
        // would return only after the home screen stands, which is too late to set it.
        Config().OpenAllMap = true;
        Await(kPlay);
    };
    Wipe();
    launchWithSwitch();
    Tap("HomeScene.Skip");
    AwaitScene("MapScene");
    EXPECT_EQ(Stored(), (Purse{2000, 15, 3}));
    EXPECT_TRUE(Find<AchievementPopUp>().notification->ActiveSelf());

    launchWithSwitch();
    EXPECT_FALSE(CanTap("HomeScene.Skip"));
    // The second start with the switch leaves ten times the purse of the skipped tutorial: 20000
    // coins against 2000.
    EXPECT_EQ(Stored(), (Purse{20000, 150, 30}));
}
