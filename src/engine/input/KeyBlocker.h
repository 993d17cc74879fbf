// Keeps every key from the game while it is live: what a veil is to touches.
#pragma once

#include "engine/scene/Component.h"

class KeyBlocker : public Component {
public:
    static bool AnyLive() { return liveCount > 0; }

private:
    void OnEnable() override { ++liveCount; }
    void OnDisable() override { --liveCount; }

    static inline int liveCount = 0;
};
