// What a boss fight needs besides the boss: the banner, and the pooled things that he throws and calls down.
#pragma once

#include "core/Theme.h"
#include "core/pools/ObjectPoolerManager.h"

void SetBossTemplates(ObjectPoolerManager& pools);
/// Switched off.
GameObject& BuildBossBanner(GameObject& root, Theme theme);
