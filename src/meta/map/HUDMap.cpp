/*
 * Fades the shared dim in and out, one fade at a time.
 */
#include "meta/map/HUDMap.h"

#include "popups/effects/Flourish.h"

void HUDMap::Awake() {
    Instance = this;
    popupShop->SetActive(false);
    popupLevel->SetActive(false);
}

void HUDMap::ShowBgAlpha() {
    constexpr float kAlpha = 0.7f;
    bgAlpha->color.a = 0;
    bgAlpha->SetActive(true);
    Dim(kAlpha);
}

void HUDMap::HideBgAlpha() {
    Dim(0);
    // `Dim` must come first, because the completion hangs on the fade that it has just stored.
    animBgAlpha.OnComplete({this, [this] { bgAlpha->SetActive(false); }});
}

void HUDMap::Dim(float alpha) {
    constexpr float kSeconds = 0.35f;
    animBgAlpha.Kill();
    animBgAlpha = Flourish::Fade(*bgAlpha, alpha, kSeconds);
}
