/*
 * Flies a piece to its target, bounces it once and switches it off. Info must come before
 * OnEnable, which reads the target and the sort, draws the look and the spread, and launches.
 * Update then watches for each landing.
 */
#include "bosses/props/WeaponBoar.h"

#include "bosses/Throw.h"
#include "core/DataString.h"
#include "core/level/GameController.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Random.h"
#include "player/hero/PlayerPlatformerController.h"

namespace {

constexpr int kOrdinaryLooks = 3, kSpread = 40;
constexpr float kGravityPerSpread = 0.01f, kHopLength = 1;

struct Arc {
    float gravity, armedBeyond, endsAbove, degreesPerSecond;
};
constexpr Arc kFlight{3, 0.5f, 0.2f, 500}, kHop{0.5f, 0.05f, 0, 200};

}  // namespace

void WeaponBoar::Info(Vec2 getvector, Sort getint) {
    target = getvector;
    sort = getint;
}

void WeaponBoar::OnEnable() {
    // The draw leaves out its upper end, giving 0 to 2; index 3 is the ultimate look.
    const int look = sort == Sort::Ultimate ? kOrdinaryLooks : Random::Play().Range(0, kOrdinaryLooks);
    for (int i = 0; const Ref<GameObject>& picture : icon) picture->SetActive(i++ == look);
    left = target.x < Position().x;
    value = Random::Play().Range(-kSpread, kSpread);
    // A draw of -20 moves the aim by -0.5, and Launch adds 0.2 to the gravity.
    target.x += float(value) / kSpread;
    landing = false;
    Launch(kFlight.gravity);
}

void WeaponBoar::Launch(float leastGravity) {
    check = false;
    Throw(*body, target, leastGravity + float(std::abs(value)) * kGravityPerSpread);
}

void WeaponBoar::Update() {
    const Arc& arc = landing ? kHop : kFlight;
    if (turn)
        Object().SetLocalRotation(
            std::fmod(Object().LocalRotation() + arc.degreesPerSecond * GameController::deltaTime, 360.f));
    if (!check) {
        // Without this step the hop, which starts at its target's height, could count as landed at
        // once.
        check = Distance(Position(), target) > arc.armedBeyond;
    } else if (Position().y < target.y + arc.endsAbove) {
        PlaySound(&SoundManager::boxWeaponOnGround);
        landing ? SetActive(false) : Hop();
    }
}

void WeaponBoar::Hop() {
    SetPosition(target);
    // The bounce keeps the direction of the throw: leftwards, a target at 5 becomes 4.
    target.x += left ? -kHopLength : kHopLength;
    landing = true;
    Launch(kHop.gravity);
}

void WeaponBoar::OnTriggerEnter(Collider& other) {
    if (other.HasTag(DataString::PLAYER)) Hero().addDamage(Position().x);
}
