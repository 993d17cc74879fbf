// The shield, the magnet and the speed shoes: their timers, their bars and their glitter.
#include "core/kit/YielderScript.h"
#include "core/level/GameController.h"
#include "player/effects/EffectPartical.h"
#include "player/hero/PlayerPlatformerController.h"

namespace {

constexpr Color colorBuff{1, 1, 0, 1};

}  // namespace

// Each case refills its timer first. The exchange then returns whether the buff was already on, so
// a second pickup only lengthens it and does not start its bar, effect or flash again.
void PlayerPlatformerController::addBuff(BuffSort sort) {
    const GameController& level = *GameController::instance;
    switch (sort) {
        case BuffSort::Shield:
            cooldownShield = timeShield;
            if (std::exchange(shield, true)) return;
            StartBuffFlash();
            LevelHud::ShowBuffBar(*level.shieldBuff, true);
            effectShield->SetActive(true);
            break;
        case BuffSort::Magnet:
            cooldownMagnet = timeMagnet;
            if (std::exchange(magnet, true)) return;
            LevelHud::ShowBuffBar(*level.magnetBuff, true);
            ShowMagnet(true);
            break;
        case BuffSort::Speed:
            cooldownSpeed = timeSpeed;
            if (std::exchange(speed, true)) return;
            StartBuffFlash();
            LevelHud::ShowBuffBar(*level.shoeBuff, true);
            effectShoe->SetActive(true);
            LoopWithShoes();
            break;
    }
}

// Runs on physics ticks while he is neither dead nor walking through a gate, so the timers stand
// still at those times.
void PlayerPlatformerController::CoolDownBuffs() {
    GameController& level = *GameController::instance;
    // True only on the tick that ends the buff: with 0.01 s left and a tick of 0.02 s, the rest is
    // -0.01 and the buff goes off. The caller then removes what belongs to that buff alone.
    const auto runsOut = [&](bool& buff, float& left, float duration, void (LevelHud::*show)(float, float),
                             const Image& bar) {
        if (!buff) return false;
        left -= GameController::deltaTime;
        (level.*show)(left, duration);
        if (left > 0) return false;
        buff = false;
        LevelHud::ShowBuffBar(bar, false);
        // The buff's own flag is already cleared, so this asks whether the other of shield and
        // shoes still needs the shared flash.
        if (!Invincible()) effectBuff.Stop();
        if (!beAttack) ResetFill();
        return true;
    };
    if (runsOut(shield, cooldownShield, timeShield, &LevelHud::ShieldBuff, *level.shieldBuff))
        effectShield->SetActive(false);
    if (runsOut(magnet, cooldownMagnet, timeMagnet, &LevelHud::MagnetBuff, *level.magnetBuff))
        ShowMagnet(false);
    if (runsOut(speed, cooldownSpeed, timeSpeed, &LevelHud::ShoeBuff, *level.shoeBuff)) {
        effectShoe->SetActive(false);
        LoopWithoutShoes();
    }
}

// Picks the loop anew from the present state, because the shoes can go on in the middle of any
// movement. LoopWithoutShoes does the same when they run out.
void PlayerPlatformerController::LoopWithShoes() {
    if (inwater) {
        sklanm->Loop(!walkcheck ? idleSwimShoe : grounded ? walkSwimShoe : swimShoe);
    } else {
        sklanm->Loop(!grounded ? jumpShoe : walkcheck ? walkShoe : idleShoe);
    }
}

void PlayerPlatformerController::LoopWithoutShoes() {
    if (!grounded) {
        sklanm->Loop(!inwater ? jump : walkcheck ? swim : swimIdle);
    } else {
        sklanm->Loop(!walkcheck ? idle : inwater ? walkSwim : walk);
    }
}

// One flash serves the shield and the shoes together.
void PlayerPlatformerController::StartBuffFlash() {
    if (!effectBuff) effectBuff = StartRoutine(BuffFlash());
}

// Never ends by itself; whoever clears the last buff must stop it through its handle and reset the
// fill. During a knockback it keeps its beat but leaves the fill alone, so that the hurt colours
// show.
Routine PlayerPlatformerController::BuffFlash() {
    for (bool lit = false;; lit = !lit) {
        if (!beAttack) sklanm->SetFill(colorBuff, lit ? 0.5f : 0);
        co_await YielderScript::Buff;
    }
}

void PlayerPlatformerController::ShowMagnet(bool shown) const {
    // Nothing is hidden twice: DropBuffs calls this even when no magnet was worn.
    if (!shown && !effectMagnet->ActiveSelf()) return;
    // An effect with its own component is shown and hidden through that; a plain object is just
    // switched.
    if (auto* particles = effectMagnet->Get<EffectPartical>()) {
        shown ? particles->Show() : particles->Hide();
    } else {
        effectMagnet->SetActive(shown);
    }
}

// Runs both at a death and at the respawn. The bars, flash and colours are touched only if a buff
// was on, while the effect objects are switched off in either case.
void PlayerPlatformerController::DropBuffs() {
    if (shield || magnet || speed) {
        shield = magnet = speed = false;
        const GameController& level = *GameController::instance;
        for (const Ref<Image>& bar : {level.shieldBuff, level.magnetBuff, level.shoeBuff})
            LevelHud::ShowBuffBar(*bar, false);
        effectBuff.Stop();
        sklanm->color = kWhite;
        ResetFill();
    }
    effectShield->SetActive(false);
    ShowMagnet(false);
    effectShoe->SetActive(false);
}
