/*
 * Entrances and exits are routines that await one panel tween after another, while the overlay
 * fades alongside without being awaited. The fog goes on before a panel moves and comes off when
 * the window is ready or closed.
 */
#include "popups/Popup.h"

#include "core/config/GameConfig.h"
#include "core/progress/DataPlayer.h"
#include "core/sound/SoundManager.h"
#include "engine/camera/Screen.h"
#include "engine/tween/Tweens.h"

Routine Popup::DropIn(Waypoints heights, float delay) {
    Darken(delay);
    FitScreen();
    // Placed out of sight before it is switched on, or it would flash at its old place.
    tab->SetLocalPosition({0, AboveScreen()});
    tab->SetActive(true);
    co_await MovePanel(heights[0], speedShowHide).SetDelay(delay);
    // The first height was the long drop above; the rest form the bounce, by default 20, -10, 10
    // and then 0.
    for (size_t i = 1; i < heights.size(); ++i) co_await MovePanel(heights[i], speedVibrate);
    fog->SetActive(false);
}

Routine Popup::LiftOut(float dip, Fading fading) {
    fog->SetActive(true);
    // Not awaited: with AtOnce the overlay fades during the dip, with AfterDip during the lift.
    if (fading == Fading::AtOnce) FadeOverlay(0);
    co_await MovePanel(dip, speedVibrate);
    if (fading == Fading::AfterDip) FadeOverlay(0);
    co_await MovePanel(AboveScreen(), speedShowHide);
    tab->SetActive(false);
}

Routine Popup::Dismiss(float dip, Fading fading) {
    PlaySound(&SoundManager::HidePopup);
    co_await LiftOut(dip, fading);
    Close();
}

Routine Popup::Grow(Waypoints scales) {
    Darken(0);
    tab->SetLocalScale(0);
    tab->SetActive(true);
    for (size_t i = 0; i < scales.size(); ++i) {
        // Lifted before the last step, so the buttons already answer while the panel settles from
        // 0.95 to 1; DropIn waits until its bounce is over.
        if (i + 1 == scales.size()) fog->SetActive(false);
        co_await ScalePanel(scales[i], i == 0 ? speedShowHide : speedVibrate);
    }
}

Routine Popup::Shrink(float swell) {
    fog->SetActive(true);
    co_await ScalePanel(swell, speedVibrate);
    // Runs beside the final shrink, and both take `speedShowHide`, so they end together.
    FadeOverlay(0);
    co_await ScalePanel(0, speedShowHide);
    tab->SetActive(false);
}

void Popup::Close() {
    // LiftOut and Shrink leave the fog on, so it is cleared here for the next opening.
    fog->SetActive(false);
    SetActive(false);
}

void Popup::FitScreen() const {
    // Only ever shrinks: a ratio of 0.8 gives 0.8, one of 1.2 gives 1.
    tab->SetLocalScale(std::min(1.f, GameConfig::ratio));
}

Tween Popup::FadeOverlay(float alpha) const {
    return Tweens::Fade(*fill, alpha, speedShowHide).SetClock(Clock::Real);
}

Tween Popup::MovePanel(float y, float seconds) const {
    return Tweens::LocalMoveY(*tab, y, seconds).SetClock(Clock::Real);
}

Tween Popup::ScalePanel(float scale, float seconds) const {
    return Tweens::Scale(*tab, scale, seconds).SetClock(Clock::Real);
}

// The stored height alone would leave a tall panel's foot showing.
float Popup::AboveScreen() {
    // On a canvas 1280 high with the same height stored, this gives 1472.
    return std::max(DataPlayer::height, Screen::CanvasSize().y * 1.15f);
}

void Popup::Darken(float delay) const {
    fog->SetActive(true);
    fill->SetEnabled(true);
    // Starts from clear each time, whatever alpha the last showing left.
    fill->color = kBlack.WithAlpha(0);
    FadeOverlay(fillAmount).SetDelay(delay);
}
