// The one offer to go on with a level after the last life: for a video, or for coins.
#pragma once

#include <vector>

#include "popups/Popup.h"

class PopupShop;

class PopupHelp : public Popup {
public:
    static constexpr int kPrice = 1000;

    Ref<PopupShop> panelShop;
    Ref<Image> icon, logo;  ///< Fade in, one after the other.
    Ref<GameObject> fx;     ///< Comes with the logo.
    Ref<GameObject> video, gold, cancel;
    Ref<GameObject> unGold;  ///< Covers the coin button while the coins are short.
    float duration = 0.15f, scaleUp = 1.1f, delayBetween = 1.5f;  ///< Of the buttons' pulse.

    void ButtonRevivalShowVideo();
    void ButtonRevivalGold();
    void ButtonCancelRevival();

private:
    void OnEnable() override;
    Routine Show();
    /// Pulses these buttons in turn.
    Routine Effect(std::vector<Ref<GameObject>> buttons);
    void StopPulse();
    void OutShop();
    void EndVideo();
    void Cancel();
    Routine Continue(std::string_view event, int price);
    Routine GiveUp();
    Tween SlideOut(std::string_view event);

    RoutineHandle pulse;
    bool leaving = false;
};
