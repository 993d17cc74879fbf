// The view of the video overlay: one of three messages.
#pragma once

#include "engine/scene/Component.h"

class LoadingVideo : public Component {
public:
    Ref<GameObject> messageLoadingVideo, messageLoadingVideoFailed, messageLCheckNetwork;
    Callback<> tapHide;  ///< Closes the overlay without a result.

    void Init() const { ShowOnly(messageLoadingVideo); }
    void LoadVideoFailed() const { ShowOnly(messageLoadingVideoFailed); }
    void NotConnect() const { ShowOnly(messageLCheckNetwork); }
    /// Leaves `tapHide` alone: the second half of a double tap would cost the player the video.
    void TapHide() const {}

private:
    void ShowOnly(Ref<GameObject> shown) const {
        for (const auto& message : {messageLoadingVideo, messageLoadingVideoFailed, messageLCheckNetwork}) {
            message->SetActive(message == shown);
        }
    }
};
