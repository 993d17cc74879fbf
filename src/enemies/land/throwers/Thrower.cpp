/*
 * Ties the sensor to `playercheck` and the attack animation's event to Release, leaving the throw
 * itself to the subclass.
 */
#include "enemies/land/throwers/Thrower.h"

#include "player/hero/PlayerPlatformerController.h"

void Thrower::Place() {
    ToughWalker::Place();
    sensor->OnCollision = {this, [this] { playercheck = true; }};
    sensor->ExitCollision = {this, [this] { playercheck = false; }};
    sklanm->OnEvent({this, &Thrower::Skill});
}

void Thrower::Revive() {
    ToughWalker::Revive();
    playercheck = false;
}

void Thrower::FaceHero() {
    if ((Hero().Position().x - pos.x) * Heading() < 0) Face(!direction);
}

void Thrower::Skill(std::string_view event) {
    // A throw whose event comes while it is falling is lost.
    if (event == eventAttack && ground) Release(sklanm->BonePosition(bonePlace));
}
