// The hero's auras and the pooled one-shot effects.
#pragma once

#include "core/pools/ObjectPoolerManager.h"
#include "engine/render/ParticleSystem.h"

// Each adds a child to the hero and returns it, switched off.
GameObject& AddShieldAura(GameObject& hero);
GameObject& AddMagnetAura(GameObject& hero);
GameObject& AddShoeTrail(GameObject& hero);
GameObject& AddBubbles(GameObject& hero);

ParticleSystem& AddBumerangTrail(GameObject& bumerang);

/// Of the hero's pools and the pickups', all but the boomerang itself and the brick's coin.
void SetEffectTemplates(ObjectPoolerManager& pools);
