/*
 * Fills in and plays the window of a lost level, then takes the player out of it. Info sets stars
 * and coins first; switching the window on runs Show, which lets the tab arrive, plays the boss's
 * animation on a boss level and pops in the buttons. A watched video comes back to GiveGift, while
 * both ways out go through Leave.
 */
#include "popups/result/PopupLose.h"

#include "core/level/GameController.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Random.h"
#include "popups/effects/Flourish.h"
#include "services/ads/Ads.h"
#include "services/ads/AdsGameManager.h"
#include "services/analytics/ProjectFirebase.h"

// With getstar 1, star 0 shows and the places from 1 on stay empty.
void PopupLose::Info(int getstar, int getcoin) {
    for (size_t i = 0; i < starIcon.size(); ++i) {
        starIcon[i]->SetActive(int(i) < getstar);
        font[i]->SetActive(int(i) >= getstar);
    }
    text->text = std::to_string(getcoin);
}

Routine PopupLose::Show() {
    co_await Arrive();
    PlaySound(&SoundManager::LoseSound);
    if (BossLevel()) co_await Anim();
    co_await ShowButton();
}

Routine PopupLose::Anim() const {
    co_await skeletonDisplay->PlayOnce(animation);
    skeletonDisplay->Loop(idle);
}

Routine PopupLose::ShowButton() {
    constexpr float kFromScale = 10;
    for (const auto& button : listButton) StartRoutine(Flourish::PopIn(*button, kFromScale, speedButton));
    PlaySound(&SoundManager::ButtonShow);
    // Read once, so that the button shown and the wiggle after the wait agree.
    const bool offered = bool(AdsGameManager::Instance);
    // While they are huge the buttons lie over one another, and a tap would hit any of them.
    fog->SetActive(true);
    co_await Flourish::PopIn(offered ? *videoOn : *videoOff, kFromScale, speedButton, !offered);
    fog->SetActive(false);
    if (offered) co_await EffectVideo();
}

Routine PopupLose::EffectVideo() const {
    return Flourish::Wiggle(*videoOn);
}

void PopupLose::ButtonVideoX2() {
    Ads::WatchVideo({this, &PopupLose::GiveGift});
    SendLogEvent("POPUP_FAIL_CLICK_WATCH_VIDEO");
}

void PopupLose::GiveGift() {
    // A second call finds the button spent and grants nothing.
    if (!SpendVideo()) return;
    // The index drawn picks both the amount and the species, so this order must match the first
    // values of SpeciesReward.
    const std::array amounts{coin, boomerang, alive};
    const int kind = Random::Play().Range(0, int(amounts.size()));
    const Reward gift{SpeciesReward(kind), amounts[size_t(kind)]};
    gift.Grant();
    bonus->text = gift.Caption();
    iconBonus.ShowOnly(gift.kind);
    giftPopUp->SetActive(true);
    SendLogEvent("POPUP_FAIL_CLICK_WATCH_VIDEO_COMPLETED");
}

void PopupLose::ButtonMainMenu() {
    Leave(&PercentAds::menuLoseAdsPercent, MainMenu);
    SendLogEvent("POPUP_FAIL_CLICK_MENU");
}

void PopupLose::ButtonRestart() {
    Leave(&PercentAds::replayLoseAdsPercent, Restart);
    SendLogEvent("POPUP_FAIL_CLICK_REPLAY");
}

void PopupLose::Leave(int PercentAds::*chance, void (*load)()) {
    TakeNoMorePresses();
    // The state goes back to play in the callback, just before the scene changes.
    const auto go = [load] {
        GameController::instance->SwitchState(GameController::State::play);
        load();
    };
    Ads::InterstitialByChance(chance, {this, go});
}
