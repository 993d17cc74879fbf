// The hero's auras and the pooled one-shot effects.
#pragma once

#include "core/pools/ObjectPoolerManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/rig/Rig.h"

// Each adds a child to the hero and returns it, switched off.
GameObject& AddShieldAura(GameObject& hero);
GameObject& AddMagnetAura(GameObject& hero);
GameObject& AddShoeTrail(GameObject& hero);
GameObject& AddBubbles(GameObject& hero);

ParticleSystem& AddBumerangTrail(GameObject& bumerang);

/// A pool's template that plays one animation of a rig and goes out.
Prefab OneShotEffect(std::string_view rig, Animation action);

/// Of the hero's pools and the pickups', all but the boomerang itself and the brick's coin.
void SetEffectTemplates(ObjectPoolerManager& pools);
