/*
 * Tests the shop: buying with coins, free videos with a cooldown, and the scrolling row of offers.
 * A cooldown is kept in the store as a flag and a time stamp in ticks, so the tests convert
 * between ticks and the game's clock to write or check stamps. Open enters the map first, because
 * the shop is a window on it.
 */
#include "meta/shop/ButtonShop.h"
#include "support/WindowTest.h"

class ShopTest : public WindowTest {
protected:
    void Open(PopupShop::Tab tab) {
        EnterMap();
        Find<PopupShop>().ShowPopUp(tab, nullptr);
    }
    /// Of the moment at which the fixture's clock starts.
    static constexpr int64_t kNoonTicks = 640690992000000000, kTicksPerSecond = 10'000'000;
};

TEST_F(ShopTest, SellsForExactlyThePriceAndWarnsWhenCoinsAreShort) {
    Open(PopupShop::kPowerUpTab);
    // The coins cover the first two offers exactly, so any other charge would show up as a
    // remainder or a refused purchase.
    DataPlayer::coin = FindActive<ButtonShop>()[0]->price + FindActive<ButtonShop>()[1]->price;
    for (const auto& [offer, caption] : {std::pair(0, "+10"), {1, "1Up"}}) {
        Tap("ButtonShop.BuyByGold", offer);
        Await("GiftShop.Exit");
        EXPECT_EQ(Find<GiftShop>().text->text, caption);
        Tap("GiftShop.Exit");
    }
    EXPECT_EQ(Stored(), (Purse{0, 10, 1}));

    // With no coins left the purchase is refused, and the shop turns to the coin offers instead.
    Tap("ButtonShop.BuyByGold");
    EXPECT_EQ(Stored(), (Purse{0, 10, 1}));
    EXPECT_TRUE(Shows("Not enough coins!"));
    EXPECT_TRUE(CanTap("ButtonShop.CoinVideo"));
    EXPECT_THAT(Events(),
                testing::IsSupersetOf({"SHOP_BUY_BOOMERANG", "SHOP_BUY_UP", "SHOP_CLICK_TAP_COIN"}));
}

TEST_F(ShopTest, AFreeVideoPaysThenCoolsDownAlsoAcrossAnAppPause) {
    Open(PopupShop::kPowerUpTab);
    Tap("ButtonShop.BumVideo");
    WatchAd();
    EXPECT_TRUE(Shows("00:05:00"));
    // The stamp less the starting moment, divided by the ticks in a second, gives the seconds on
    // the game's clock at which the video paid.
    EXPECT_NEAR(double(std::stoll(Store::GetString("TIMEBUMERANGVIDEO")) - kNoonTicks) / kTicksPerSecond,
                Time::Now(Clock::Real), 0.2);
    Tap("GiftShop.Exit");
    // A tap during the cooldown must neither start a video nor pay.
    Tap("ButtonShop.BumVideo");
    Step(4 * kSecond);
    EXPECT_EQ(Stored(), (Purse{0, 5, 0}));

    Engine::Current().SetPaused(true);
    // The clock jumps 290 of the 300 seconds while the game is paused. The cooldown must count
    // them, leaving only a few seconds to step through.
    Do("clock 290");
    Engine::Current().SetPaused(false);
    EXPECT_TRUE(StepUntil([&] { return Shows("Watch ad"); }));
    // The default of -1 tells a flag that was reset to 0 from one that was never stored.
    EXPECT_EQ(Store::GetInt("BumerangVideo", -1), 0);
    Tap("ButtonShop.BumVideo");
    WatchAd();
    EXPECT_EQ(Stored(), (Purse{0, 10, 0}));
}

TEST_F(ShopTest, ACooldownIsRebuiltFromItsStamp) {
    const auto ago = [](double seconds) {
        return std::to_string(kNoonTicks + int64_t((Time::Now(Clock::Real) - seconds) * kTicksPerSecond));
    };
    Preset("CoinVideo", 1);
    EnterMap();
    // What remains is 300 seconds less the stamp's age: 300 - 99.5 gives 200.5, shown as 00:03:20.
    // A stamp an hour ahead gives 01:05:00. The half seconds keep the label clear of a change of
    // digit. Text that is no number, or a number too large for 64 bits, ends the cooldown.
    for (const auto& [stamp, label] :
         std::vector<std::pair<std::string, std::string>>{{ago(99.5), "00:03:20"},
                                                          {ago(300.5), "Watch ad"},
                                                          {ago(-3600.5), "01:05:00"},
                                                          {ago(-86400.5), "1.00:05:00"},
                                                          {"soon", "Watch ad"},
                                                          {"", "Watch ad"},
                                                          {"99999999999999999999", "Watch ad"}}) {
        // Set anew for each row, since a finished cooldown clears it.
        DataPlayer::coinVideo = 1;
        Store::SetString("TIMECOINVIDEO", stamp);
        Find<PopupShop>().SetActive(true);
        EXPECT_EQ(FindActive<ButtonShop>().at(0)->text->text, label) << stamp;
        EXPECT_EQ(DataPlayer::coinVideo, label != "Watch ad") << stamp;
        Find<PopupShop>().SetActive(false);
    }
}

TEST_F(ShopTest, ARowOfOffersScrollsOnlyWhenItIsTooLongAndComesBackToRest) {
    Open(PopupShop::kPowerUpTab);
    Await("PopupShop.Exit");
    auto& shop = Find<PopupShop>();
    const auto pull = [&] {
        Drag(*shop.tap2, {-200, 0});
        return shop.grid2->LocalPosition().x;
    };
    // The row still fits its view here, so the pull must not move it.
    EXPECT_EQ(pull(), 0);
    // Widening the row gives it something to scroll; the same pull now shifts it by about its full
    // 200.
    shop.grid2->Get<RectTransform>()->size.x += 800;
    EXPECT_LT(pull(), -199);
    // Leaving the tab and coming back resets the row, and so does closing the shop below.
    Tap("PopupShop.ButtonCoin");
    Tap("PopupShop.ButtonPowerUp");
    EXPECT_EQ(shop.grid2->LocalPosition().x, 0);
    pull();
    Tap("PopupShop.Exit");
    Step(kSecond);
    EXPECT_EQ(shop.grid2->LocalPosition().x, 0);
}
