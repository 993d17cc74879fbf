// Saves and restores the whole running game by copying its memory.
//
// A search goes back tens of thousands of times, and a fork costs as much as several seconds of play. So this
// program keeps everything that the game allocates in one arena; the arena and the program's static variables
// are then the game's whole state. No other thread may be running when it is saved or restored.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

/// While one exists, `new` gives ordinary memory, which a restore leaves alone, and the game may be touched
/// only inside `Enter`. Its owner must keep nothing in static variables.
class GameMemory {
public:
    /// How the game differs from the moment at which the `GameMemory` was made.
    struct Snapshot {
        std::vector<uint32_t> blocks;
        std::vector<std::byte> bytes;
    };

    GameMemory();
    GameMemory(const GameMemory&) = delete;
    GameMemory& operator=(const GameMemory&) = delete;
    ~GameMemory();

    /// Runs `action` on the game. It must allocate nothing that the caller keeps.
    template <class Action>
    auto Enter(Action action) {
        struct Entered {
            Entered() { UseArena(true); }
            ~Entered() { UseArena(false); }
        } entered;
        return action();
    }

    /// Reuses the snapshot's memory.
    void Save(Snapshot& snapshot) const;
    void Restore(const Snapshot& snapshot);

private:
    static void UseArena(bool on);

    std::vector<std::byte> baseStatics, baseArena;
};
