/*
 * Endlessly takes motes from a pool, scatters them within `range` and sends them towards this
 * object.
 */
#include "player/effects/EffectMagnet.h"

#include "core/pools/ObjectPoolerManager.h"
#include "engine/base/Random.h"
#include "player/effects/FxMoveToTarget.h"

void EffectMagnet::OnEnable() {
    StartRoutine(Attract());
}

Routine EffectMagnet::Attract() {
    for (;;) {
        const Wait pause = countTime ? Wait::Seconds(time) : Wait::EndOfFrame();
        co_await pause;
        GameObject& fx = ObjectPoolerManager::Instance->effectMagnetPooler->GetPooledObject();
        fx.SetPosition(Position() + Random::Decor().InsideUnitCircle() * range);
        fx.Get<FxMoveToTarget>()->targetTransform = Object();
        // Comes last because FxMoveToTarget takes its starting point from the position when it is
        // enabled.
        fx.SetActive(true);
    }
}
