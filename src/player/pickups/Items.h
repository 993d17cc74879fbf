// The pickups that are granted on the spot.
#pragma once

#include "player/SensorTrigger.h"
#include "player/hero/PlayerPlatformerController.h"

/// Ammunition.
class ItemBumerang : public SensorTrigger {
public:
    int count = 5;

private:
    void OnReached(PlayerPlatformerController& player) override;
};

class Buff : public SensorTrigger {
public:
    using Sort = PlayerPlatformerController::BuffSort;

    Sort sort = Sort::Shield;

private:
    void OnReached(PlayerPlatformerController& player) override;
};

/// An extra life. Even a dying hero takes it.
class Alive : public SensorTrigger {
    bool Accepts(const PlayerPlatformerController&) const override { return true; }
    void OnReached(PlayerPlatformerController& player) override;
};

/// One heart back. Even a dying hero takes it.
class Heart : public SensorTrigger {
    bool Accepts(const PlayerPlatformerController&) const override { return true; }
    void OnReached(PlayerPlatformerController& player) override;
};
