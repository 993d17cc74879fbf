/*
 * Salvo fires bursts one by one with a sound and a short random wait; each burst is a copy of the
 * prefab that removes itself.
 */
#include "popups/effects/Fireworks.h"

#include "core/sound/SoundManager.h"
#include "engine/base/Random.h"

namespace {

constexpr float kBurstLife = 2;

float WholeWithin(float reach) {
    return float(Random::Decor().Range(-int(reach), int(reach)));
}

}  // namespace

void Fireworks::Burst() {
    GameObject& burst = Object().Instantiate("Burst", particle);
    burst.SetLocalPosition({WholeWithin(reach.x), WholeWithin(reach.y)});
    burst.SetActive(true);
    // Every burst is a new object, so without this they would pile up.
    Invoke(kBurstLife, {&burst, &GameObject::Destroy});
}

Routine Fireworks::Salvo(int count) {
    for (; count > 0; --count) {
        Burst();
        PlaySound(&SoundManager::EffectFirework);
        // The wait follows the last burst too, so an awaiting caller goes on up to 0.3 seconds
        // after it.
        co_await Wait::Seconds(Random::Play().Range(0.1f, 0.3f));
    }
}
