// Lunges at a hero whom it can see, and stays where that ends. Only a buffed touch kills it.
#pragma once

#include "enemies/sea/SeaEnemy.h"

class StarFish : public SeaEnemy {
public:
    float speed = 0;     ///< The rate at which it nears the end of a lunge.
    float cooldown = 0;  ///< Seconds until it looks for the hero again.

private:
    void Place() override;
    void Revive() override;
    void Attack() override;
    void Act() override;
    void BodyCollision(Collider& other) override;

    Vec2 target;
    float timer = 0;
    bool action = false;  // Lunging.
};
