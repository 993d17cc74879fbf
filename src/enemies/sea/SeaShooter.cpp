/*
 * AnimAttack only plays the animation; the bullet leaves when that raises eventAttack, which Skill
 * answers.
 */
#include "enemies/sea/SeaShooter.h"

#include "core/sound/SoundManager.h"
#include "enemies/sea/OctopusBullet.h"

void SeaShooter::Start() {
    SeaEnemy::Start();
    sklanm->OnEvent({this, &SeaShooter::Skill});
}

void SeaShooter::AnimAttack() {
    sklanm->PlayOnce(attack).OnComplete({this, [this] { sklanm->Loop(Gait()); }});
}

void SeaShooter::Skill(std::string_view event) {
    if (event != eventAttack) return;
    PlaySound(&SoundManager::octopusShoot);
    // The member pointer given to the constructor is resolved here, at each shot, against the
    // manager's instance.
    GameObject& bullet = ((*ObjectPoolerManager::Instance).*pool)->GetPooledObject();
    bullet.Get<OctopusBullet>()->Target(sklanm->BonePosition(effectPlace), AimPoint());
}
