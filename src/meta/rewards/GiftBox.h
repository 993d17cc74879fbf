// Base of the windows in which a gift box bursts open.
#pragma once

#include "engine/rig/Rig.h"
#include "popups/Popup.h"

/// Switching it on plays the show.
class GiftBox : public Popup {
public:
    Ref<Rig> skeletonDisplay;
    Animation start = "start", idle = "idle";
    Ref<GameObject> gift;   ///< Holds the box and the prize. While it is off, the box does not open.
    Ref<GameObject> prize;  ///< Springs out when the lid comes off.

    void Exit();

protected:
    /// The close has begun, and has ended.
    virtual void Leaving() {}
    virtual void Left() {}

    float openScale = 1;

private:
    void OnEnable() override;
    Routine Open();
    Routine Leave();
};
