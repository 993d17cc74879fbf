// The pooled things that the land enemies throw, drop and leave behind.
#pragma once

#include "core/Theme.h"
#include "core/pools/ObjectPoolerManager.h"

void SetLandEnemyTemplates(ObjectPoolerManager& pools);

/// The number of the icon that a pig's missiles show in that theme.
int PigSort(Theme theme);
