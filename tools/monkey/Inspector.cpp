/*
 * Checks a running game after each tick and throws `GameFault` when a rule is broken. The counters
 * and the hero are tested each time; the coverage glance, the heap limit and the search for a
 * usable button run only at ticks that divide by the interval. Results go into the shared
 * `Findings`, so they outlast this inspector, while the last load count and the last useful moment
 * belong to it alone.
 */
#include "monkey/Inspector.h"

#include <malloc.h>

#include "core/DataString.h"
#include "core/level/GameController.h"
#include "core/progress/DataPlayer.h"
#include "player/hero/PlayerPlatformerController.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

/// Looking at the whole screen costs as much as many ticks.
constexpr int kTicksBetweenLooks = 30;
/// Far above and below every level.
constexpr float kOutOfTheWorld = 500;

void Require(bool holds, const char* fault) {
    if (!holds) throw GameFault(fault);
}

bool HeroObeys() {
    return GameController::Playing() && !GameController::instance->Ended() && Time::Scale() > 0 &&
           Hero().Live() && !Hero().dead;
}

void CheckCounters() {
    Require(DataPlayer::coin >= 0, "the coins are negative");
    Require(DataPlayer::alive >= 0, "the lives are negative");
    Require(DataPlayer::bumerang >= 0, "the boomerangs are negative");
    // Death, a pause or an ended level may leave the hero in a state that the rules below forbid,
    // so they apply in live play only.
    if (!HeroObeys()) return;
    Require(Hero().Health() > 0, "the hero plays on without health");
    Require(std::abs(Hero().Position().y) < kOutOfTheWorld, "the hero has left the world");
}

}  // namespace

int64_t HeapBytes() {
#ifdef __SANITIZE_ADDRESS__
    return int64_t(__sanitizer_get_current_allocated_bytes());
#else
    const auto heap = mallinfo2();
    // glibc counts large blocks that were mapped on their own in `hblkhd` and not in `uordblks`,
    // so both are needed.
    return int64_t(heap.uordblks + heap.hblkhd);
#endif
}

void Inspector::Check() {
    ++findings.ticks;
    findings.longestSitting = std::max(findings.longestSitting, Time::Tick());
    CheckCounters();
    const Scenes& scenes = Engine::Current().scenes;
    // The exchange yields the old count and stores the new one, so each change is surveyed once.
    if (std::exchange(loadsSeen, scenes.LoadCount()) != scenes.LoadCount()) {
        findings.coverage.SurveyScene();
        if (scenes.CurrentName() == DataString::MAP_SCENE) findings.heapOnMap.push_back(HeapBytes());
    }
    if (Time::Tick() % kTicksBetweenLooks != 0) return;
    findings.coverage.Glance();
    findings.largestHeap = std::max(findings.largestHeap, HeapBytes());
    Require(findings.largestHeap < kLargestHeap, "the heap has grown too large");
    CheckPlayerHasAMove();
}

void Inspector::CheckPlayerHasAMove() {
    // The level's controls stay on screen while they do nothing.
    const auto works = [](const Driver::ReachableButton& button) {
        if (button.name.starts_with("UIController.")) return HeroObeys() && Input::MultiTouch();
        return GameController::instance || Time::Scale() > 0;
    };
    if (std::ranges::any_of(driver.Buttons(), works)) lastMove = Time::Tick();
    // A wait of exactly the limit still passes.
    const int wait = int(Time::Tick() - lastMove);
    findings.longestWait = std::max(findings.longestWait, wait);
    Require(wait <= kLongestWait, "there has been neither play nor a button for 20 s");
}
