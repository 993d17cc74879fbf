#include "enemies/sea/SwordFish.h"

void SwordFish::Place() {
    SeaEnemy::Place();
    image->callbackInVisible = {this, &SwordFish::Disable};
}

void SwordFish::Revive() {
    SeaEnemy::Revive();
    check = 0;
}

void SwordFish::Attack() {
    OnDetection();
    Face(HeroOnRight());
    rigid->SetVelocity({speed * Heading(), 0});
    box->SetEnabled(false);
}

// A boomerang may find it before it has dashed.
void SwordFish::OnShot() {
    OnDetection();
    SeaEnemy::OnShot();
}
