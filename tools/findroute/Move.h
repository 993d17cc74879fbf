// What the fingers do for one stretch of `kTicksPerMove` ticks.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/input/Input.h"

struct Move {
    int8_t direction = 0;  ///< -1 is left.
    bool jump = false, attack = false;

    bool Holds(Key key) const;
    bool operator==(const Move&) const = default;

    /// Calls `change(key, down)` for what differs from `before`: fingers come off first, as only one
    /// direction can be held.
    template <class Change>
    void ForChangesFrom(const Move& before, Change change) const {
        for (const bool down : {false, true}) {
            for (const Key key : {Key::Left, Key::Right, Key::Jump, Key::Attack}) {
                if (Holds(key) == down && before.Holds(key) != down) change(key, down);
            }
        }
    }
};

/// The moves as playtest's commands.
std::string RouteText(std::span<const Move> moves);
/// The moves of a route that `RouteText` wrote. Throws `InputError`.
std::vector<Move> ReadMoves(const std::filesystem::path& route);
