// A coin, taken by touch or, from a distance, by the magnet.
#pragma once

#include "player/SensorTrigger.h"

class AutoCollect;
class CollisionScript;
class Detection;

class Gold : public SensorTrigger {
public:
    Ref<Collider> box;
    Ref<CollisionScript> collision;  ///< On the object of `box`.
    Ref<Detection> sensor;           ///< The magnet's reach.
    Ref<AutoCollect> autoCollect;

private:
    void Start() override;
    void OnReached(PlayerPlatformerController& player) override;
    /// The coin is on its way and cannot be taken again.
    void CallBack();
};
