// Shuttles between two markers.
#pragma once

#include "player/platforms/Carrier.h"

class PlatformAuto : public Carrier {
public:
    float speed = 0;
    Ref<GameObject> originTransform, targetTransform;

    // For its clockwork.
    void Step(float dt);
    void Show() { part->SetPosition(pos); }

private:
    void OnEnable() override;
    bool TakesRider() const override { return HeroIsAbove(); }

    Vec2 pos, origin, target;
    bool direction = false;  // Heading back to `origin`.
};
