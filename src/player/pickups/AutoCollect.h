// Flies a coin or a star to its icon in the HUD, and grants it on arrival.
#pragma once

#include "engine/scene/Component.h"

/// It starts disabled, and is enabled when the hero comes near a coin or takes a star.
class AutoCollect : public Component {
public:
    enum class Target { COIN, STAR };
    static constexpr int kCoinValue = 10;

    /// `getCallback` is called once, when a touch or the magnet takes the coin.
    void SetCoin(Callback<> getCallback);
    void SetStar();
    /// The coin was touched.
    void Active();

private:
    enum class Status { Waiting, ToPlayer, ToHud };

    void Update() override;
    void Take(Status flight);
    /// One frame's step; true on arrival.
    bool FlyTo(Vec2 posTarget, float speed);

    Target target = Target::COIN;
    Status status = Status::Waiting;
    Ref<GameObject> targetTransform;
    Vec2 pos;
    Callback<> callback;
};
