// What the buttons do.
#include "popups/result/PopupWin.h"

#include "core/config/GameConfig.h"
#include "core/level/GameController.h"
#include "core/progress/Database.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Random.h"
#include "meta/prompts/PopupRate.h"
#include "meta/rewards/Reward.h"
#include "services/ads/Ads.h"
#include "services/analytics/ProjectFirebase.h"

// Stores the values for the show. getStar must lie between 0 and kStars, since the loops index the
// star arrays with it unchecked.
void PopupWin::Info(int getLevel, int getStar, int getGold, int getTime) {
    level = getLevel;
    star = getStar;
    gold = getGold;
    time = getTime;
}

void PopupWin::ButtonVideoX2() {
    OffEffect();
    // OffEffect has just stopped the stars, so this starts them again and pops the video button
    // back in.
    const auto offerAgain = [this] {
        if (star > 0) OnEffectFull();
    };
    Ads::WatchVideo({this, &PopupWin::Double}, {this, offerAgain});
    SendLogEvent("POPUP_WELL_DONE_CLICK_WATCH_VIDEO");
}

void PopupWin::Double() {
    // Spending the button first keeps a repeated callback from granting twice.
    if (!SpendVideo()) return;
    // The reward is one more totalGold, time bonus included: 30 coins and 5 seconds left count up
    // to 80, so 80 are granted and 160 shown.
    const Reward reward{SpeciesReward::Coins, totalGold};
    reward.Grant();
    text->text = std::to_string(2 * totalGold);
    bonus->text = reward.Caption();
    giftPopup->callback = {this, &PopupWin::OnEffectStar};
    giftPopup->SetActive(true);
    SendLogEvent("POPUP_WELL_DONE_CLICK_WATCH_VIDEO_COMPLETED");
}

void PopupWin::ButtonMainMenu() {
    Leave({this, &PopupWin::MainMenu}, "POPUP_WELL_DONE_CLICK_MENU");
}

void PopupWin::ButtonRestart() {
    Leave({this, Restart}, "POPUP_WELL_DONE_CLICK_REPLAY");
}

void PopupWin::ButtonNext() {
    Leave({this, &PopupWin::Next}, "POPUP_WELL_DONE_CLICK_NEXT");
}

void PopupWin::Leave(const Callback<>& action, std::string_view event) {
    OffEffect();
    firework->SetActive(false);
    TakeNoMorePresses();
    GameController::instance->SwitchState(GameController::State::play);
    // Levels up to and including levelAdsDefault leave at once: at 5, level 5 skips the ad roll
    // and level 6 takes it.
    if (!GameConfig::Instance || level <= GameConfig::Instance->percentAds.levelAdsDefault) {
        action();
    } else {
        Ads::InterstitialByChance(&PercentAds::welldoneAdsPercent, action,
                                  {this, [this, action] { AskToRateThen(action); }});
    }
    SendLogEvent(event);
}

// Leave comes here only when GameConfig exists. The test for a positive step must stand before the
// remainder, which would otherwise divide by zero. With a default level of 5 and a step of 3,
// levels 6, 9 and 12 may ask, subject to the chance.
void PopupWin::AskToRateThen(const Callback<>& action) const {
    const PercentRate& rule = GameConfig::Instance->percentRate;
    const bool ask = !PopupRate::Rated() && level >= rule.rateLevelDefaultOnGameWin &&
                     rule.rateLevelStartOnGameWin > 0 && level % rule.rateLevelStartOnGameWin == 0 &&
                     Random::Play().Chance(rule.ratePercentOnGameWin);
    if (!ask) return action();
    GameObject& prompt = *GameController::instance->panelRate;
    prompt.Get<PopupRate>()->callbackOut = action;
    prompt.SetActive(true);
}

void PopupWin::MainMenu() {
    BossLevel() && story ? Story() : ResultPopup::MainMenu();
}

void PopupWin::Story() const {
    StopSound();
    story->SetActive(true);
}

// The database moves on before the scene changes. A boss level goes through this class's own
// MainMenu, so its story still follows.
void PopupWin::Next() {
    if (Database::Instance) Database::Instance->GetNextLevel();
    BossLevel() ? MainMenu() : Restart();
}
