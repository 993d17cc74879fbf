// A kind of thing that a level file can place.
#pragma once

#include <span>
#include <string_view>

class GameObject;
class Placement;

/// How far the things of a level look for the ground under them, or the ceiling over them.
constexpr int kGroundReach = 10;

struct Kind {
    enum class Seat { Bottom, Centre };
    /// Enemies are switched on when their wave is entered, or in a boss wave when play starts.
    enum class Container { Map, Enemies };

    std::string_view name;  ///< Its component's class.
    /// Fills the object, which stands in its cell and is still off.
    void (*build)(GameObject& object, Placement& placement);
    Seat seat = Seat::Bottom;
    Container container = Container::Map;
    bool footing = false;  ///< Other things may stand on it.
};

/// Null when there is none.
const Kind* FindKind(std::string_view name);
std::span<const Kind* const> AllKinds();
