// The enemies of water waves, and their bullets.
#pragma once

#include "core/pools/ObjectPoolerManager.h"
#include "scenes/level/file/Kind.h"

std::span<const Kind> SeaKinds();
void SetSeaEnemyTemplates(ObjectPoolerManager& pools);
