/*
 * Builds the three skills as coroutines that wait for a movement or an animation, while named
 * events bring the sounds, the impact effect and the throw. Skill2 therefore does no more than
 * play its clip: the ball leaves when `eventAttack` reaches Skill, which calls Bowl.
 */
#include "bosses/BossRooster.h"

#include "core/level/GameController.h"
#include "core/pools/ObjectPoolerManager.h"
#include "core/sound/SoundManager.h"
#include "enemies/land/missiles/BulletKong.h"

namespace {

constexpr Vec2 kHop{0.5f, 3};

}  // namespace

BossRooster::BossRooster() {
    hitSound = &SoundManager::roosterHit;
    dieSound = &SoundManager::roosterDie;
}

Routine BossRooster::Skill1() {
    CheckDirection();
    sklanm->Loop(skill1);
    co_await RunTo(HeroX(), speedSkill1);
}

Routine BossRooster::Skill2() {
    CheckDirection();
    co_await sklanm->PlayOnce(skill2);
}

Routine BossRooster::Skill3() {
    CheckDirection();
    const Vec2 apex = pos + Vec2{kHop.x * Heading(), kHop.y};
    // The dive's target is fixed before the hop, so a hero who moves meanwhile is not followed.
    // Its height is that of the take-off.
    const Vec2 landing{HeroX(), pos.y};
    sklanm->Loop(skill3start);
    // Each step covers a share of what is left, so the tolerance ends the hop, not an exact
    // arrival. The rate must be above zero.
    while (Distance(pos, apex) >= 0.1f) {
        co_await Wait::NextFrame();
        MoveTo(Lerp(pos, apex, speedSkill2 * GameController::deltaTime));
    }
    sklanm->Loop(skill3middle);
    co_await FlyTo(landing, speedSkill3);
    Play(&SoundManager::roosterOnGround);
    co_await sklanm->PlayOnce(skill3end);
}

void BossRooster::Skill(std::string_view event) {
    if (event == eventAttack) {
        Bowl();
    } else if (event == impact) {
        ObjectPoolerManager::Instance->impactPooler->Spawn(sklanm->BonePosition(effectPlace));
        Play(&SoundManager::roosterMoMo);
    } else if (event == footStep) {
        Play(&SoundManager::roosterWalk);
    } else if (event == baylen) {
        Play(&SoundManager::roosterBayLen);
    } else if (event == baydap) {
        Play(&SoundManager::roosterBayDap);
    }
}

void BossRooster::Bowl() {
    GameObject& ball = ObjectPoolerManager::Instance->weaponRoosterPooler->GetPooledObject();
    ball.SetPosition(sklanm->BonePosition(effectPlace));
    // Place and direction are set before the pooled ball is switched on.
    ball.Get<BulletKong>()->Get(facing);
    ball.SetActive(true);
    Play(&SoundManager::roosterThrow);
}
