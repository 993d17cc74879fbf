#include "player/pickups/AutoCollect.h"

#include "core/level/GameController.h"
#include "player/hero/PlayerPlatformerController.h"

namespace {

constexpr float kSpeedToPlayer = 10, kSpeedToHud = 20;
constexpr float kArrivalDistance = 0.1f;
constexpr Vec2 kPlayerChest{0, 0.5f};

}  // namespace

void AutoCollect::SetCoin(Callback<> getCallback) {
    target = Target::COIN;
    callback = std::move(getCallback);
    targetTransform = GameController::instance->coinTarget;
    pos = Position();
}

void AutoCollect::SetStar() {
    target = Target::STAR;
    status = Status::ToHud;
    targetTransform = GameController::instance->starTarget;
    pos = Position();
}

void AutoCollect::Active() {
    // A hero who appears on top of the coin may touch it before its magnet zone has noticed him.
    SetEnabled(true);
    Take(Status::ToHud);
}

void AutoCollect::Take(Status flight) {
    status = flight;
    std::exchange(callback, nullptr)();
}

void AutoCollect::Update() {
    switch (status) {
        case Status::Waiting:
            if (Hero().magnet) Take(Status::ToPlayer);
            break;
        case Status::ToPlayer:
            if (FlyTo(Hero().Position() + kPlayerChest, kSpeedToPlayer)) status = Status::ToHud;
            break;
        case Status::ToHud:
            if (!FlyTo(targetTransform->Position(), kSpeedToHud)) break;
            SetActive(false);
            GameController& game = *GameController::instance;
            target == Target::COIN ? game.addGold(kCoinValue) : game.addStar();
            break;
    }
}

bool AutoCollect::FlyTo(Vec2 posTarget, float speed) {
    if (Distance(pos, posTarget) <= kArrivalDistance) return true;
    pos = MoveTowards(pos, posTarget, speed * GameController::deltaTime);
    SetPosition(pos);
    // A target that moves with a running hero is out of reach again by the next frame.
    return pos == posTarget;
}
