// The shop: free coins on one tab, boomerangs and lives on the other.
#pragma once

#include "core/effects/EffectText.h"
#include "meta/shop/GiftShop.h"

/// Switching it on opens it.
class PopupShop : public Popup {
public:
    enum Tab { kCoinTab, kPowerUpTab };
    enum Item { kTenBoomerangs = 10, kOneLife = 11 };

    static inline Ref<PopupShop> instance;

    Ref<Image> coin, powerUp;  ///< The tabs' buttons.
    Picture coinOn, coinOff, powerUpOn, powerUpOff;
    Ref<GameObject> tap1, tap2;    ///< Their pages.
    Ref<GameObject> grid1, grid2;  ///< The pages' rows of offers, which scroll sideways.
    Ref<Text> aliveText, coinText, boomerangText;
    Ref<EffectText> warning;
    Ref<GiftShop> giftPopup;
    Callback<> callback;  ///< Called once, when the shop has closed.

    static Reward Goods(Item item);

    /// Opens on the `Tab` that `get` names.
    void ShowPopUp(int get, Callback<> gameControllerCallback);
    void ButtonCoin();
    void ButtonPowerUp();
    void Exit();
    void BuyByGold(Item get, int price);
    /// Grants the goods and shows them in the result box.
    void Deliver(const Reward& goods) const;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Select(Tab chosen) const;
    void ShowCounters() const;
    Routine Leave();

    Tab sort = kCoinTab;                           // For the next opening.
    float defaultScroll1 = 0, defaultScroll2 = 0;  // Where the grids rest.
};
