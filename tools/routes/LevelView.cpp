/*
 * Finds a wave's objects in the containers of the running level, so `GameController::instance`
 * must be set. Wave indices count from 0 here, and only `Describe` adds 1.
 */
#include "routes/LevelView.h"

#include <fmt/format.h>
#include "core/level/GameMode.h"

namespace {

/// Only the level being played is built, so each container holds one theme with one level.
std::span<GameObject* const> WavesIn(const GameObject& container) {
    return container.Children().front()->Children().front()->Children();
}

}  // namespace

int LevelView::WaveCount() {
    return int(WavesIn(*GameController::instance->mapLevelInfo).size());
}

std::vector<GameObject*> LevelView::Roots(int wave) {
    const GameController& level = *GameController::instance;
    // One index serves all three containers, so they must hold their waves in the same order.
    return {WavesIn(*level.mapLevelInfo)[wave], WavesIn(*level.enemyLevelInfo)[wave],
            WavesIn(*level.decorate)[wave]};
}

Rect LevelView::Area(int wave) {
    // The wave must have a `CameraBounds`: `front()` needs a list that is not empty.
    return FindAll<CameraBounds>(wave).front()->area;
}

std::string LevelView::Describe(int wave, Vec2 position) {
    const Vec2 cell = position - Area(wave).min;
    return fmt::format("in wave {} at {:.1f} {:.1f}", wave + 1, cell.x, cell.y);
}
