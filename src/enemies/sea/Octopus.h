// Stays where it is, and spits at the hero whenever he is near and it has got its breath back.
#pragma once

#include "enemies/sea/SeaShooter.h"

class Octopus : public SeaShooter {
public:
    float cooldown = 0;  ///< Seconds that the attack zone is off after each shot.

    explicit Octopus(Pool pool = &ObjectPoolerManager::bulletOctopusPooler) : SeaShooter(pool) {}

protected:
    void Act() override;

private:
    void Attack() override;

    float timer = 0;
};
