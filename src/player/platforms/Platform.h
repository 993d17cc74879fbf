// Winds itself along its chain while the hero stands on it.
#pragma once

#include "player/platforms/RiddenPlatform.h"

class Platform : public RiddenPlatform {
private:
    void OnEnable() override;
    void OnBoarded() override;
    void OnLeft() override;
    Tween MakeTween() override { return movePath.Forever(*part); }

    Ref<GameObject> ef;  // The last stretch of its chain.
};
