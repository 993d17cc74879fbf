/*
 * Plays levels until the hero dies and walks the windows that follow, pressing buttons by name and
 * stepping the game on. A death beyond a checkpoint brings the revival offer, which leads back
 * into play or on to the loss window; without a checkpoint the loss window comes directly. Stored
 * coins are preset before the level is entered and ad chances are forced after it, then the purse,
 * the sent events and the hero's state are compared.
 */
#include "engine/input/Input.h"
#include "popups/result/PopupLose.h"
#include "support/WindowTest.h"

using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// The player has no life to spare.
class LoseTest : public WindowTest {
protected:
    // The ground fills columns 0 to 11, columns 12 to 20 are open and column 21 is solid, so a
    // hero who runs right from his start falls in.
    static std::string BeforeAPit(std::string_view row) {
        return Wave(fmt::format("\n{:.<22}\n{:.<21}#\n", row, std::string(12, '#')));
    }

    void DieBeyondTheCheckpoint(int coins) {
        Preset("Coin", coins);
        Enter(BeforeAPit(".S...C"));
        RunToDeath();
        Await("PopupHelp.ButtonCancelRevival");
    }
    void ExpectRevived() {
        EXPECT_THAT(Buttons(), IsEmpty()) << "the offer takes no presses as it leaves";
        ASSERT_TRUE(StepUntil([] { return !Hero().dead && GameController::Playing(); }));
        // In ".S...C" the C is in column 5, whose middle is 5.5, so he must return there and not
        // to the S in column 1.
        EXPECT_NEAR(Hero().Position().x, 5.5f, 0.6f);
        EXPECT_TRUE(Input::MultiTouch());
    }
};

TEST_F(LoseTest, AVideoBuysOneContinue) {
    DieBeyondTheCheckpoint(0);
    Tap("PopupHelp.ButtonRevivalShowVideo");
    Tap("Ad.Close");
    Step(kSecond);
    EXPECT_TRUE(Hero().dead);

    Tap("PopupHelp.ButtonRevivalShowVideo");
    WatchAd();
    ExpectRevived();
    EXPECT_EQ(TimesSent("CONTINUE_WATCH_VIDEO_COMPLETED"), 1);
    EXPECT_EQ(Stored(), (Purse{0, 0, 0}));

    // The continue is spent: the second death passes over the offer and ends in the loss window.
    RunToDeath();
    Await("PopupLose.ButtonRestart");
}

TEST_F(LoseTest, CoinsThatAreShortLeadThroughTheShopAndArePaidOnce) {
    DieBeyondTheCheckpoint(500);
    Tap("PopupHelp.ButtonRevivalGold");
    Tap("PopupShop.Exit");
    Tap("PopupHelp.ButtonRevivalGold");
    Tap("ButtonShop.CoinVideo");
    WatchAd();
    Tap("GiftShop.Exit");
    Tap("PopupShop.Exit");
    Tap("PopupHelp.ButtonRevivalGold");
    // Nothing is taken at the press itself: the 500 preset and the 500 from the shop's video are
    // still there, and drop to 0 once he is revived.
    EXPECT_EQ(Store::GetInt("Coin"), 1000);
    ExpectRevived();
    EXPECT_EQ(Store::GetInt("Coin"), 0);
    EXPECT_EQ(Level().goldText->text, "0");
    EXPECT_EQ(TimesSent("CONTINUE_WITH_COIN"), 1);
}

TEST_F(LoseTest, GivingUpPassesItsInterstitialAndFails) {
    DieBeyondTheCheckpoint(5000);
    AdChances().giveupFailAdsPercent = 100;
    Tap("PopupHelp.ButtonCancelRevival");
    Await("Ad.Close");
    // The event waits for the interstitial to close, so it is counted again after the map is
    // reached.
    EXPECT_EQ(TimesSent("CONTINUE_GIVE_UP"), 0);
    Tap("Ad.Close");
    Tap("PopupLose.ButtonMainMenu");
    AwaitScene("MapScene");
    EXPECT_EQ(TimesSent("CONTINUE_GIVE_UP"), 1);
    EXPECT_EQ(Store::GetInt("Coin"), 5000);
}

TEST_F(LoseTest, ShowsTheAttemptAndGivesOneGift) {
    Enter(BeforeAPit(".S*oo"));
    RunToDeath();
    Await("PopupLose.ButtonVideoX2");
    const auto& lose = Find<PopupLose>();
    // Two coins in the row at ten each make 20, and its one star lights only the first icon.
    EXPECT_EQ(lose.text->text, "20");
    EXPECT_TRUE(lose.starIcon[0]->ActiveSelf());
    EXPECT_FALSE(lose.starIcon[1]->ActiveSelf());

    Tap("PopupLose.ButtonVideoX2");
    WatchAd();
    // The gift is one of three, so the purse found after the video selects the caption that must
    // be on screen.
    const std::map<Purse, std::string> gifts{{{20 + lose.coin, 0, 0}, fmt::format("+{}", lose.coin)},
                                             {{20, lose.boomerang, 0}, fmt::format("+{}", lose.boomerang)},
                                             {{20, 0, lose.alive}, fmt::format("{}Up", lose.alive)}};
    ASSERT_TRUE(gifts.contains(Stored()));
    Step(kSecond);
    EXPECT_TRUE(Shows(gifts.at(Stored())));
    Tap("PopupGiftVideo.Exit");
    Step(kSecond);
    EXPECT_THAT(Buttons(), UnorderedElementsAre("PopupLose.ButtonMainMenu", "PopupLose.ButtonRestart"));

    AdChances().replayLoseAdsPercent = 100;
    Tap("PopupLose.ButtonRestart");
    WatchAd();
    EXPECT_TRUE(StepUntil([&] { return levelLoads == 2; }));
}

TEST_F(LoseTest, EveryBossGloatsBeforeTheButtonsCome) {
    for (const TypeMap map : kMapOrder) {
        Enter(BeforeAPit(".S"), map, 10);
        RunToDeath();
        const auto& lose = Find<PopupLose>();
        ASSERT_TRUE(StepUntil([&] { return lose.skeletonDisplay->Current() == lose.animation; }));
        EXPECT_THAT(Buttons(), IsEmpty());
        Await("PopupLose.ButtonRestart");
    }
}

TEST_F(LoseTest, ALevelOnItsOwnGoesThroughBothWindowsWithoutServices) {
    Play(BeforeAPit(".S...C"));
    DataPlayer::alive = 0;
    RunToDeath();
    // The video button must leave the offer open, as the gold button of the same window is tapped
    // next; the shop's own video must likewise leave the shop open.
    for (const char* button :
         {"PopupHelp.ButtonRevivalShowVideo", "PopupHelp.ButtonRevivalGold", "ButtonShop.CoinVideo",
          "PopupShop.Exit", "PopupHelp.ButtonCancelRevival", "PopupLose.ButtonMainMenu"})
        Tap(button);
    Step(2);
    AwaitPlay();
    EXPECT_FALSE(Level().Ended());
}
