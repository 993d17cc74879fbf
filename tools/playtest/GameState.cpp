/*
 * Turns the live game's objects into the JSON that playtest answers with, and moves the hero on
 * request. Both read global state at the moment of the call, and `GameController::instance`
 * decides whether there is a level to speak of.
 */
#include "playtest/GameState.h"

#include "core/level/GameController.h"
#include "core/progress/DataPlayer.h"
#include "player/hero/PlayerPlatformerController.h"

namespace {

double Rounded(float value) {
    return std::round(double(value) * 1000) / 1000;
}

Json HeroState(const PlayerPlatformerController& hero) {
    return {{"x", Rounded(hero.Position().x)},
            {"y", Rounded(hero.Position().y)},
            {"grounded", hero.grounded},
            {"health", hero.Health()},
            {"dead", hero.dead},
            {"shield", hero.shield},
            {"magnet", hero.magnet},
            {"speed", hero.speed}};
}

Json LevelState() {
    // Without a level the `level` field is still there, as null.
    if (!GameController::instance) return nullptr;
    // Indexed by `level.state`, so the order here must be that of the enum.
    constexpr std::array kStates{"wait", "play", "pause", "over"};
    const GameController& level = *GameController::instance;
    return {{"number", level.level}, {"wave", level.wave}, {"state", kStates[size_t(level.state)]},
            {"star", level.Stars()}, {"won", level.Won()}, {"player", HeroState(Hero())}};
}

}  // namespace

Json GameState() {
    return {{"coin", DataPlayer::coin},
            {"alive", DataPlayer::alive},
            {"bumerang", DataPlayer::bumerang},
            {"level", LevelState()}};
}

bool PlaceHero(Vec2 position) {
    if (!GameController::instance) return false;
    Hero().SetPosition(position);
    // Otherwise he would carry his old speed on from the new place.
    Hero().Object().Get<Body>()->SetVelocity({});
    return true;
}
