// Hears push messages, and raises the update notice when one announces a newer version.
#pragma once

#include "engine/outside/PushClient.h"
#include "engine/scene/Component.h"

class CloudMessage : public Component {
public:
    static inline Ref<CloudMessage> instance;

    /// A notice is waiting to be shown; its texts are in `DataPlayer`.
    bool notification = false;

private:
    void Awake() override;
    void OnDestroy() override;
    void OnMessageReceived(const PushClient::Message& message);
};
