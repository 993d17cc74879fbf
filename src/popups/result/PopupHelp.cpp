/*
 * Offers a revival for a video or for coins, or giving up. Show brings in the picture, the logo
 * and the buttons, and Effect then makes the buttons pulse until one is chosen. The ways out end
 * in Continue or GiveUp, which share SlideOut; it sets `leaving`, and callbacks that come later
 * are turned away by that flag.
 */
#include "popups/result/PopupHelp.h"

#include "core/level/GameController.h"
#include "core/progress/DataPlayer.h"
#include "core/sound/SoundManager.h"
#include "engine/input/Input.h"
#include "meta/shop/PopupShop.h"
#include "player/hero/PlayerPlatformerController.h"
#include "popups/effects/Flourish.h"
#include "services/ads/Ads.h"
#include "services/analytics/ProjectFirebase.h"

namespace {

constexpr float kSlideSeconds = 0.5f;

bool CanPay() {
    return DataPlayer::coin >= PopupHelp::kPrice;
}

}  // namespace

void PopupHelp::OnEnable() {
    StopMusic();
    Input::SetMultiTouch(false);
    FitScreen();
    StartRoutine(Show());
}

Routine PopupHelp::Show() {
    Flourish::Fade(*fill, fillAmount, 1);
    co_await Flourish::Fade(*icon, 1, 1);
    PlaySound(&SoundManager::GiveUpSound);
    fx->SetActive(true);
    co_await Flourish::Fade(*logo, 1, 0.3f);
    // Started without waiting, so the three buttons arrive together. Each takes 0.4 seconds, and
    // Effect waits a second first, so the two do not scale the same button at once.
    for (const auto& button : {video, gold, cancel}) StartRoutine(Flourish::PopIn(*button, 0, 0.2f));
    unGold->SetActive(!CanPay());
    pulse = StartRoutine(Effect(CanPay() ? std::vector{video, gold} : std::vector{video}));
}

Routine PopupHelp::Effect(std::vector<Ref<GameObject>> buttons) {
    co_await Wait::Seconds(1);
    // Two swells for one button, a pause, then the next. With video and gold they alternate; with
    // a single button the index stays at 0.
    for (size_t status = 0;; status = (status + 1) % buttons.size()) {
        for (int beat = 0; beat < 2; ++beat) co_await Flourish::Swell(*buttons[status], scaleUp, duration);
        co_await Wait::Seconds(delayBetween);
    }
}

void PopupHelp::StopPulse() {
    Input::SetMultiTouch(true);
    pulse.Stop();
    // A stopped pulse can leave a button half swollen, so both are brought back to 1.
    for (const auto& button : {video, gold}) Flourish::Scale(*button, 1, duration);
}

void PopupHelp::ButtonRevivalShowVideo() {
    StopPulse();
    Ads::WatchVideo({this, &PopupHelp::EndVideo});
}

void PopupHelp::EndVideo() {
    // A video that ends after the window began to leave must not revive the hero as well.
    if (!leaving) StartRoutine(Continue("CONTINUE_WATCH_VIDEO_COMPLETED", 0));
}

void PopupHelp::ButtonRevivalGold() {
    if (leaving) return;
    StopPulse();
    // Too few coins open the shop instead of a revival; OutShop then looks at the balance again,
    // and the player still has to press the button.
    if (!CanPay()) return panelShop->ShowPopUp(PopupShop::kCoinTab, {this, &PopupHelp::OutShop});
    StartRoutine(Continue("CONTINUE_WITH_COIN", kPrice));
}

void PopupHelp::OutShop() {
    unGold->SetActive(!CanPay());
    // Only gold pulses now, and only if the price can be met.
    if (CanPay()) pulse = StartRoutine(Effect({gold}));
}

void PopupHelp::ButtonCancelRevival() {
    Input::SetMultiTouch(true);
    // Holds off other presses until Cancel is called back.
    fog->SetActive(true);
    Ads::InterstitialByChance(&PercentAds::giveupFailAdsPercent, {this, &PopupHelp::Cancel});
}

void PopupHelp::Cancel() {
    if (!leaving) StartRoutine(GiveUp());
}

Routine PopupHelp::Continue(std::string_view event, int price) {
    co_await SlideOut(event);
    // Close ends this routine only at its next wait. None follows, so the payment and the revival
    // below still run; a wait added here could cut them off.
    Close();
    // The video passes a price of 0 and costs nothing.
    if (price > 0) GameController::instance->BuyGold(-price);
    Hero().Revival();
    GameController::instance->PlayMusic();
}

Routine PopupHelp::GiveUp() {
    co_await SlideOut("CONTINUE_GIVE_UP");
    GameController::instance->GameOver();
    Close();
}

Tween PopupHelp::SlideOut(std::string_view event) {
    // Set before the slide begins, so a second choice during that half second is refused.
    leaving = true;
    fog->SetActive(true);
    SendLogEvent(event);
    Flourish::Fade(*fill, 0, kSlideSeconds);
    // The caller awaits this move, while the overlay fades beside it over the same time.
    return MovePanel(AboveScreen(), kSlideSeconds);
}
