// Travels along its chain by itself.
#pragma once

#include "player/mechanisms/Clockwork.h"
#include "player/mechanisms/TweenPath.h"
#include "player/platforms/Carrier.h"

// Moves with or without a rider: the clockwork holds its tween, and TakesRider only decides
// whether the hero is taken along.
class PlatformTween : public Carrier {
public:
    TweenPath movePath;
    Ref<Clockwork> clockwork;

private:
    void Start() override;
    bool TakesRider() const override { return HeroIsAbove(); }
};
