#include "meta/shop/PopupShop.h"

#include "core/progress/DataPlayer.h"
#include "core/sound/SoundManager.h"
#include "services/analytics/ProjectFirebase.h"

Reward PopupShop::Goods(Item item) {
    return item == kOneLife ? Reward{SpeciesReward::Alive, 1} : Reward{SpeciesReward::Boomerang, 10};
}

void PopupShop::Awake() {
    if (!instance) instance = this;
}

void PopupShop::ShowPopUp(int get, Callback<> gameControllerCallback) {
    callback = std::move(gameControllerCallback);
    sort = get == kPowerUpTab ? kPowerUpTab : kCoinTab;
    SetActive(true);
}

void PopupShop::OnEnable() {
    Select(std::exchange(sort, kCoinTab));
    ShowCounters();
    StartRoutine(DropIn());
    PlaySound(&SoundManager::ShowPopup);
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
    if (tap1->ActiveSelf()) return;
    Select(kCoinTab);
    SendLogEvent("SHOP_CLICK_TAP_COIN");
}

void PopupShop::ButtonPowerUp() {
    if (tap2->ActiveSelf()) return;
    Select(kPowerUpTab);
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
    if (DataPlayer::coin < price) {
        warning->Active({100, -50});
        return ButtonCoin();
    }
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
