// Shows the chosen level's number and best stars, and starts it.
#pragma once

#include "engine/ui/Text.h"

class PopupLevel : public Component {
public:
    Ref<GameObject> myTransform;  ///< The panel.
    Ref<GameObject> star1, star2, star3;
    Ref<Text> txtLevel;
    float speedShowHide = 0.25f;  ///< Seconds of the long moves.
    float speedVibrate = 0.1f;    ///< Seconds of each step of the bounce.

    /// For `Database::itemLevelSelected`. A boss's level starts at once, without the pop-up.
    void ShowPopup();
    void HidePopup(bool isAnim);
    void OnPlayClick();
    void BtnClose() { HidePopup(true); }
    static void sendEvent();

private:
    void Play();
    /// Ends the moves that are running, which would fight the next.
    void StopMoving();
    Routine Drop() const;
    Routine Lift() const;

    bool leaving = false;  // It takes no more presses.
};
