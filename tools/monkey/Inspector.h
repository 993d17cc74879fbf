// Watches a running game for what must never happen, whatever the player does.
#pragma once

#include "monkey/Coverage.h"
#include "playtest/Driver.h"

struct GameFault : std::runtime_error {
    using runtime_error::runtime_error;
};

/// What this process has allocated and not freed.
int64_t HeapBytes();

/// What the inspectors of one run have gathered.
struct Findings {
    Coverage coverage;
    int64_t ticks = 0;
    int longestWait = 0;         ///< Ticks with neither play nor a button.
    int64_t longestSitting = 0;  ///< Ticks without a restart.
    int64_t largestHeap = 0;
    std::vector<int64_t> heapOnMap;  ///< At each arrival there.
};

/// One for each launch of the game.
class Inspector {
public:
    static constexpr int kLongestWait = 20 * Time::kTicksPerSecond;
    /// Twice what the game takes with every cache full.
    static constexpr int64_t kLargestHeap = 8 << 20;

    Inspector(const Driver& driver, Findings& findings) : driver(driver), findings(findings) {}

    /// Call after every tick. Throws `GameFault`.
    void Check();
    /// Part of that twice a second. Call it too before a tap, which may take the only button away again.
    void CheckPlayerHasAMove();

private:
    const Driver& driver;
    Findings& findings;
    int64_t loadsSeen = 0, lastMove = Time::Tick();
};
