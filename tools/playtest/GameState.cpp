#include "playtest/GameState.h"

#include "engine/store/Store.h"

Json GameState() {
    return {{"coin", Store::GetInt("Coin")},
            {"alive", Store::GetInt("Alive")},
            {"bumerang", Store::GetInt("Bumerang")},
            {"level", nullptr}};
}

bool PlaceHero(Vec2 /*position*/) {
    return false;
}
