// Lies unseen until the hero crosses its lane, then dashes along that until it has left the view.
#pragma once

#include "enemies/sea/SeaEnemy.h"

class SwordFish : public SeaEnemy {
public:
    float speed = 0;
    Ref<DisableOnBecameVisible> image;

    void Disable() { SetActive(false); }

private:
    void Place() override;
    void Revive() override;
    void Attack() override;
    void OnShot() override;
    void Act() override {}
    /// Its debounce never runs out: it acts on one contact in a life.
    void Update() override { ActDead(); }
};
