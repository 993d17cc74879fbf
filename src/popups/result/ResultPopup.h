// Base of the two windows that end a level. They never close: their buttons leave the scene.
#pragma once

#include "core/level/LevelHud.h"
#include "popups/Popup.h"

class ResultPopup : public Popup {
public:
    using PerStar = std::array<Ref<GameObject>, LevelHud::kStars>;

    Ref<GameObject> tabNormal, tabBoss;
    Ref<GameObject> gridButton;
    Ref<GameObject> videoOn, videoOff;  ///< The video button, and the spent one that takes its place.
    PerStar font, starIcon;             ///< The empty places, and the stars.
    Ref<Text> text;                     ///< The coins.
    Ref<Text> bonus;                    ///< In the gift box.
    float speedButton = 0.15f;          ///< Seconds of each step of a button's arrival.

protected:
    static bool BossLevel();
    /// Silences the level and, a second later, drops in the tab for its kind.
    Routine Arrive();
    /// False when it was spent already.
    bool SpendVideo() const;
    /// A way out has been chosen.
    void TakeNoMorePresses() const;
    static void MainMenu();
    static void Restart();
};
