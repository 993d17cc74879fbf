// A sea enemy that spits a bullet at the hero, on an event of its attack animation.
#pragma once

#include "core/pools/ObjectPoolerManager.h"
#include "enemies/sea/SeaEnemy.h"

class SeaShooter : public SeaEnemy {
public:
    using Pool = Ref<ObjectPooler> ObjectPoolerManager::*;

    Animation attack = "attack";
    std::string_view eventAttack = "attack", effectPlace = "mouth";

protected:
    explicit SeaShooter(Pool pool) : pool(pool) {}

    void Start() override;
    void AnimAttack();

private:
    void Skill(std::string_view event);

    const Pool pool;
};
