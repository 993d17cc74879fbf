/*
 * Shows the shop with its two tabs, and sells goods for coins. ShowPopUp stores the wanted tab and
 * the callback, and switching the popup on then consumes the tab and refreshes the counters.
 * Purchases and video gifts both end in Deliver, which grants the goods, updates the counters and
 * opens the gift box.
 */
#include "meta/shop/PopupShop.h"

#include "core/progress/DataPlayer.h"
#include "core/sound/SoundManager.h"
#include "services/analytics/ProjectFirebase.h"

namespace {

void ScrollTo(Ref<GameObject> grid, float x) {
    if (grid) grid->SetLocalPosition({x, grid->LocalPosition().y});
}

}  // namespace

Reward PopupShop::Goods(Item item) {
    return item == kOneLife ? Reward{SpeciesReward::Alive, 1} : Reward{SpeciesReward::Boomerang, 10};
}

void PopupShop::Awake() {
    // The first popup to wake stays the shared instance; later ones do not replace it.
    if (!instance) instance = this;
}

void PopupShop::ShowPopUp(int get, Callback<> gameControllerCallback) {
    callback = std::move(gameControllerCallback);
    // Set before SetActive, because OnEnable reads it. Any value other than kPowerUpTab opens the
    // coin tab.
    sort = get == kPowerUpTab ? kPowerUpTab : kCoinTab;
    SetActive(true);
}

void PopupShop::OnEnable() {
    // The resting places are read at each opening. OnDisable puts the grids back, so a scrolled
    // position is not taken for the resting one next time.
    defaultScroll1 = grid1->LocalPosition().x;
    defaultScroll2 = grid2->LocalPosition().x;
    // Resets the choice as it is read, so switching the popup on without ShowPopUp gives the coin
    // tab.
    Select(std::exchange(sort, kCoinTab));
    ShowCounters();
    StartRoutine(DropIn());
    PlaySound(&SoundManager::ShowPopup);
}

void PopupShop::OnDisable() {
    ScrollTo(grid1, defaultScroll1);
    ScrollTo(grid2, defaultScroll2);
}

void PopupShop::Exit() {
    PlaySound(&SoundManager::HidePopup);
    StartRoutine(Leave());
}

Routine PopupShop::Leave() {
    co_await LiftOut(kDip, Fading::AtOnce);
    Close();
    std::exchange(callback, nullptr)();
}

void PopupShop::ButtonCoin() {
    // The active marker shows which tab is chosen, so tapping that tab again neither scrolls nor
    // sends an event.
    if (tap1->ActiveSelf()) return;
    Select(kCoinTab);
    ScrollTo(grid1, defaultScroll1);
    SendLogEvent("SHOP_CLICK_TAP_COIN");
}

void PopupShop::ButtonPowerUp() {
    if (tap2->ActiveSelf()) return;
    Select(kPowerUpTab);
    ScrollTo(grid2, defaultScroll2);
    SendLogEvent("SHOP_CLICK_TAP_POWER");
}

void PopupShop::Select(Tab chosen) const {
    const bool coins = chosen == kCoinTab;
    coin->picture = coins ? coinOn : coinOff;
    powerUp->picture = coins ? powerUpOff : powerUpOn;
    tap1->SetActive(coins);
    tap2->SetActive(!coins);
}

void PopupShop::BuyByGold(Item get, int price) {
    // Having exactly the price is enough. With less, nothing is taken, and the player gets a
    // warning and the coin tab.
    if (DataPlayer::coin < price) {
        warning->Active({100, -50});
        return ButtonCoin();
    }
    // Paying is a grant of a negative amount: 500 coins less a price of 200 leave 300. It comes
    // before Deliver, whose ShowCounters then shows both the coins spent and the goods gained.
    Reward{SpeciesReward::Coins, -price}.Grant();
    Deliver(Goods(get));
    SendLogEvent(get == kOneLife ? "SHOP_BUY_UP" : "SHOP_BUY_BOOMERANG");
}

void PopupShop::Deliver(const Reward& goods) const {
    goods.Grant();
    ShowCounters();
    giftPopup->Information(goods);
}

void PopupShop::ShowCounters() const {
    aliveText->text = std::to_string(DataPlayer::alive);
    coinText->text = std::to_string(DataPlayer::coin);
    boomerangText->text = std::to_string(DataPlayer::bumerang);
}
