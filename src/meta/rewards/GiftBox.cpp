/*
 * Opening resets what the last show left behind, grows the panel, then plays the box animation
 * while the prize springs out. Exit shrinks the panel again, with hooks for derived boxes at both
 * ends.
 */
#include "meta/rewards/GiftBox.h"

#include "core/sound/SoundManager.h"
#include "popups/effects/Flourish.h"

namespace {
constexpr float kLidOff = 0.36f;  // Seconds into the opening animation.
}

void GiftBox::OnEnable() {
    StartRoutine(Open());
    PlaySound(&SoundManager::ShowPopup);
    PlaySound(&SoundManager::GiftPopupSound);
}

Routine GiftBox::Open() {
    Darken(0);
    // A tween left from an earlier show would otherwise go on scaling the prize after the reset
    // below.
    Tweens::Kill(*prize);
    prize->SetLocalScale(0);
    skeletonDisplay->color = kWhite.WithAlpha(0);  // It still stands open from the last time.
    tab->SetLocalScale(0);
    tab->SetActive(true);
    co_await ScalePanel(openScale, speedShowHide);
    fog->SetActive(false);
    // With the gift off, the show ends once the panel has grown.
    if (!gift->ActiveSelf()) co_return;
    Flourish::Scale(*prize, 1, 0.3f).SetDelay(kLidOff).SetEase(Ease::OutBack);
    skeletonDisplay->color = kWhite;
    co_await skeletonDisplay->PlayOnce(start);
    skeletonDisplay->Loop(idle);
}

void GiftBox::Exit() {
    fog->SetActive(true);
    Leaving();
    PlaySound(&SoundManager::HidePopup);
    StartRoutine(Leave());
}

Routine GiftBox::Leave() {
    FadeOverlay(0);
    co_await ScalePanel(0, speedShowHide);
    skeletonDisplay->ClearTracks();
    tab->SetActive(false);
    Close();
    // Called after Close, so a callback run from here finds the box already closed.
    Left();
}
