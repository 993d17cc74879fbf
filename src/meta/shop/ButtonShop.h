// One offer of the shop: goods for coins, or a gift for a video and then a cooldown.
#pragma once

#include "meta/shop/PopupShop.h"

class ButtonShop : public Component {
public:
    enum class Equipment { buy, coinVideo, bumerangVideo };

    static constexpr char kAvailable[] = "Watch ad";

    Equipment equipment = Equipment::buy;
    PopupShop::Item sort = PopupShop::kTenBoomerangs;  ///< What `buy` sells.
    int price = 0;
    Ref<Text> text;  ///< Counts a video's cooldown down.

    Reward Goods() const;

    void BuyByGold() { PopupShop::instance->BuyByGold(sort, price); }
    void CoinVideo() { WatchVideo({this, &ButtonShop::CoinFalse}); }
    void BumVideo() { WatchVideo({this, &ButtonShop::BumFalse}); }
    /// A video that is cut short gives nothing, and starts no cooldown.
    void CoinFalse() {}
    void BumFalse() {}

private:
    struct FreeOffer;

    void OnEnable() override { CheckCooldown(); }
    void OnApplicationPause(bool paused) override;
    const FreeOffer& Offer() const;
    void WatchVideo(Callback<> closedEarly);
    void Watched();
    void CheckCooldown();
    void CheckCoin();
    void CheckBumerang() { ResumeCountdown(); }
    void ResumeCountdown();
    void SetCooling(bool cooling) const;
    void StartCountdown(int seconds);
    Routine CountDown(int seconds);

    RoutineHandle coroutine;
};
