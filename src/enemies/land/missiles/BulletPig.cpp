#include "enemies/land/missiles/BulletPig.h"

#include "core/kit/YielderScript.h"
#include "core/sound/SoundManager.h"
#include "enemies/land/Lob.h"

namespace {

constexpr float kRollLength = 7;
constexpr float kRollDegreesPerUnit = 100, kArcSpin = 1000;
/// An arc that has fallen this far past its aim has gone down a pit, and goes back to the pool.
constexpr float kLostDepth = 30;

}  // namespace

void BulletPig::Info(int s, Flight st, bool dr, Vec2 tg) {
    sort = s;
    status = st;
    direction = dr;
    target = tg;
}

SoundClip BulletPig::BreakSound() const {
    return &SoundManager::BulletPigCollision;
}

void BulletPig::OnEnable() {
    Missile::OnEnable();
    if (status == Flight::Arc) {
        Lob(*body, target, gravity);
    } else {
        body->SetGravityScale(0);
        body->SetVelocity({speed * Heading(), 0});
    }
    StartRoutine(Load());
}

Routine BulletPig::Load() {
    co_await YielderScript::EndFrame;
    ShownIcon().SetActive(true);
}

void BulletPig::Update() {
    const bool arc = status == Flight::Arc;
    Spin(arc ? kArcSpin : speed * kRollDegreesPerUnit);
    if (arc ? Position().y < target.y - kLostDepth : std::abs(Position().x - defaultX) > kRollLength)
        SetActive(false);
}
