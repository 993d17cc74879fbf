/*
 * Opens once for a hero who is neither dead nor leaving, and grants a random reward at once. The
 * animation, the icon and its blinking only show afterwards what he already has. Grant picks the
 * icon that the Active routine later reveals, and the routine ends by switching the egg off.
 */
#include "player/pickups/Egg.h"

#include "core/kit/YielderScript.h"
#include "core/level/GameController.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "player/hero/PlayerPlatformerController.h"

namespace {

using BuffSort = PlayerPlatformerController::BuffSort;

constexpr int kBlinks = 5;
constexpr std::array kBlinkAlphas{0.5f, 1.f};

}  // namespace

bool Egg::Accepts(const PlayerPlatformerController& player) const {
    return !player.dead && !player.win;
}

void Egg::OnReached(PlayerPlatformerController& player) {
    PlaySound(&SoundManager::CollectEgg);
    // Keeps the egg from being taken again while the routine is still showing the reward.
    col->SetEnabled(false);
    // May start ahead of Grant, because it does not touch `spriteRenderer` until its first wait is
    // over.
    StartRoutine(Active());
    Grant(Reward(Random::Play().Range(0, kRewards)), player);
}

void Egg::Grant(Reward reward, PlayerPlatformerController& player) {
    // The order must match Reward, which serves as the index; the fields in the class are declared
    // in another order.
    spriteRenderer = std::array{gold, health, alive, bumerang, shield, magnet, shoe}[size_t(reward)];
    switch (reward) {
        case Reward::Gold:
            GameController::instance->addGold(goldcount);
            textMesh->text = '+' + std::to_string(goldcount);
            break;
        case Reward::Health: player.addHealth(); break;
        case Reward::Alive: player.addAlive(); break;
        case Reward::Bumerang:
            player.addBumerang(bumerangcount);
            textMesh->text = '+' + std::to_string(bumerangcount);
            break;
        case Reward::Shield: player.addBuff(BuffSort::Shield); break;
        case Reward::Magnet: player.addBuff(BuffSort::Magnet); break;
        case Reward::Shoe: player.addBuff(BuffSort::Speed); break;
    }
}

Routine Egg::Active() {
    sklanm->PlayOnce(active);
    co_await YielderScript::Wait05;
    spriteRenderer->SetActive(true);
    textMesh->SetActive(true);
    co_await YielderScript::Wait1;
    // Ten waits in all, half and full opacity by turns, ending on full just before the egg goes.
    for (int i = 0; i < kBlinks; ++i) {
        for (const float alpha : kBlinkAlphas) {
            textMesh->color.a = spriteRenderer->color.a = alpha;
            co_await YielderScript::Block;
        }
    }
    SetActive(false);
}
