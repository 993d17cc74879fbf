// Flies its path once, while the hero stands on it, and stays at the end until the next respawn.
#pragma once

#include "player/platforms/RiddenPlatform.h"

class PlatformOneWay : public RiddenPlatform {
public:
    void End();

private:
    void OnEnable() override;
    bool TakesRider() const override { return !end; }
    void OnLeft() override;
    Tween MakeTween() override;

    bool end = false;
};
