// The window of a won level: stars, coins, the doubling video, and the ways on.
#pragma once

#include "engine/render/ParticleSystem.h"
#include "meta/rewards/PopupGiftVideo.h"
#include "popups/effects/Fireworks.h"
#include "popups/result/ResultPopup.h"

/// The show is defined in PopupWinShow.cpp, what the buttons do in PopupWin.cpp.
class PopupWin : public ResultPopup {
public:
    std::array<Ref<GameObject>, 3> listButton;  ///< Menu, Replay, Next.
    PerStar effectStar;                         ///< The glows.
    std::array<Ref<ParticleSystem>, LevelHud::kStars> par;
    Ref<GameObject> tabTime;
    Ref<Text> timeText;
    Ref<GameObject> fontSkeleton;  ///< The boss tab's animated title.
    Ref<Fireworks> firework;
    int count = 8;          ///< Fireworks in the first salvo.
    Ref<GameObject> story;  ///< Follows this map's boss. The last map has none.
    Ref<PopupGiftVideo> giftPopup;
    float delayStar = 0.2f, speedStar = 0.2f;

    /// Before it is switched on. `getLevel` counts through all maps.
    void Info(int getLevel, int getStar, int getGold, int getTime);

    void ButtonVideoX2();
    void ButtonMainMenu();
    void ButtonRestart();
    void ButtonNext();

private:
    void OnEnable() override;
    Routine Show();
    Routine ShowStar();
    Routine ShowGoldWin();
    Routine Number();
    Routine Time();
    void CountTen();
    Routine ShowButtonWin();
    void OnEffectFull();
    Routine OfferDoubling();
    Routine EffectX2() const;
    void OnEffectStar();
    void OffEffect();
    Routine EffectStars();
    Routine PulseStar(size_t index);
    Routine EffectBoss();

    void Double();
    /// Runs the action after an interstitial, after the rate prompt, or at once.
    void Leave(const Callback<>& action, std::string_view event);
    void AskToRateThen(const Callback<>& action) const;
    void MainMenu();
    void Story() const;
    void Next();

    int level = 0, star = 0, gold = 0, time = 0;
    int totalGold = 0;        // Only shown, until the video credits it.
    RoutineHandle coroutine;  // The stars' pulse.
};
