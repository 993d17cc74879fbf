// The wheel, which brakes onto an angle chosen beforehand, and the pointer that its pegs knock aside.
#include "core/sound/SoundManager.h"
#include "engine/base/Random.h"
#include "meta/spin/SpinPopUp.h"

namespace {

constexpr int kFullTurns = 5 * 360;
constexpr int kLeastOffset = -24, kOffsetLimit = 60;  // Half degrees.
// Reaching 540 takes four seconds and 1080 degrees, twice the top speed's figure; braking adds the
// third 540.
constexpr float kSpeedGainedEachSecond = 0.25f;       // Of the top speed.
constexpr float kRestingSpeed = 0.5f;
// Degrees of the wheel: to the first peg, with a peg against the pointer, and from there to the next.
constexpr float kFirstStrike = 17.5f, kPush = 15, kGap = 30;

}  // namespace

// Puts the wheel back to 0, because `StartWheel` works out its angles from there and not from
// where the last spin ended.
void SpinPopUp::ResetSpin() {
    start = false;
    speedSpin = origin = kimZ = 0;
    target = kFirstStrike;
    spinCheck = PegPhase::Strike;
    kimCheck = PointerPhase::Still;
    spin->SetLocalRotation(0);
    kim->SetLocalRotation(0);
}

void SpinPopUp::StartWheel() {
    // Integer division drops the half: 59 gives 29, and -24 gives -12.
    const int offset = Random::Play().Range(kLeastOffset, kOffsetLimit) / 2;
    finish = float(kSegmentDegrees * gift + offset + kFullTurns);
    // For segment 3 and an offset of 10, `finish` is 135 + 10 + 1800 = 1945 and `end` is 1405. The
    // 540 degrees between them equal the top speed, so braking sets in without a jump.
    end = finish - maxSpeed;
    start = true;
    speedCheck = WheelPhase::Accelerating;
}

// The wheel moves first, so the pointer is pushed at this step's speed. Both run on until
// `ResetSpin`, which lets a returning pointer come to rest after the wheel has stopped.
void SpinPopUp::FixedUpdate() {
    if (!start) return;
    AnimSpin();
    AnimKim();
}

void SpinPopUp::AnimSpin() {
    switch (speedCheck) {
        case WheelPhase::Accelerating:
            if (speedSpin >= maxSpeed) speedCheck = WheelPhase::Cruising;
            speedSpin = MoveTowards(speedSpin, maxSpeed, maxSpeed * kSpeedGainedEachSecond * Time::kStep);
            break;
        case WheelPhase::Cruising:
            if (origin >= end) speedCheck = WheelPhase::Braking;
            break;
        case WheelPhase::Braking:
            // The speed equals the degrees that are left: at 100 degrees to go the wheel turns at
            // 100 a second. It slows smoothly towards `finish` and is stopped within half a degree
            // of it.
            speedSpin = finish - origin;
            if (speedSpin > kRestingSpeed) break;
            speedCheck = WheelPhase::Stopped;
            speedSpin = 0;
            SetGift();
            break;
        case WheelPhase::Stopped: break;
    }
    // A step never goes beyond `target`, so no peg is skipped at high speed; the step after
    // reaching it handles the peg instead of moving.
    if (target <= origin) return CheckSpin();
    origin = MoveTowards(origin, target, speedSpin * Time::kStep);
    spin->SetLocalRotation(origin);
}

// Strikes and releases alternate: 17.5 strikes, 32.5 releases, 62.5 strikes again. Push and gap
// add up to the 45 degrees of a segment.
void SpinPopUp::CheckSpin() {
    const bool strike = spinCheck == PegPhase::Strike;
    spinCheck = strike ? PegPhase::Release : PegPhase::Strike;
    kimCheck = strike ? PointerPhase::Pushed : PointerPhase::Returning;
    target += strike ? kPush : kGap;
    if (strike) PlaySound(&SoundManager::Kim);
}

// While pushed, the pointer moves in proportion to the wheel's speed, up to `maxRotate`; released,
// it returns at a fixed speed, 24 degrees in a tenth of a second.
void SpinPopUp::AnimKim() {
    if (kimCheck == PointerPhase::Still) return;
    kimZ = kimCheck == PointerPhase::Pushed
               ? MoveTowards(kimZ, -maxRotate, speedSpin * accelerate * Time::kStep)
               : MoveTowards(kimZ, 0, speedBack * Time::kStep);
    kim->SetLocalRotation(kimZ);
}
