// The home screen's controller: takes over from the splash, records the first run and sends the player on.
#pragma once

#include "meta/prompts/MessagingPopup.h"
#include "meta/prompts/PopupQuit.h"

class HomeScene : public Component {
public:
    Ref<PopupQuit> popupQuit;
    Ref<MessagingPopup> messagingPopup;
    Ref<GameObject> termOfServicePopup;  ///< For a release that must ask; nothing here switches it on.
    Ref<GameObject> skip;                ///< The button of the test switch `OpenAllMap`.

    /// To the tutorial until that has been played, and then to the map.
    void OnTapToPlay();
    void Skip();

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void ApplyTestSwitch() const;
    void Leave();
};
