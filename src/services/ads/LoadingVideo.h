// The view of the video overlay: one of three messages.
#pragma once

#include "engine/scene/Component.h"

class LoadingVideo : public Component {
public:
    Ref<GameObject> messageLoadingVideo, messageLoadingVideoFailed, messageLCheckNetwork;

    void Init() const { ShowOnly(messageLoadingVideo); }
    void LoadVideoFailed() const { ShowOnly(messageLoadingVideoFailed); }
    void NotConnect() const { ShowOnly(messageLCheckNetwork); }

private:
    void ShowOnly(Ref<GameObject> shown) const {
        for (const auto& message : {messageLoadingVideo, messageLoadingVideoFailed, messageLCheckNetwork}) {
            message->SetActive(message == shown);
        }
    }
};
