// Celebrates the end of the tutorial, and hands out the starter reward.
#pragma once

#include "meta/rewards/Reward.h"
#include "popups/Popup.h"
#include "popups/effects/Fireworks.h"

class PopupTutorial : public Popup {
public:
    static constexpr std::array<Reward, 3> kReward{
        {{SpeciesReward::Coins, 2000}, {SpeciesReward::Boomerang, 15}, {SpeciesReward::Alive, 3}}};

    int count = 5;  ///< Fireworks in the opening salvo.
    Ref<Fireworks> firework;
    Ref<GameObject> skeletonView;  ///< Shows the reward.
    Ref<GameObject> button;
    Ref<GameObject> story;

    void TapToContinue();

private:
    void OnEnable() override { StartRoutine(Show()); }
    Routine Show();
    void GrantReward() const;
    void Delay() { button->SetActive(true); }
};
