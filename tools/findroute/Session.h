// One game that the search plays, saves and goes back in. All that the search knows of the game's classes.
#pragma once

#include <memory>
#include <optional>

#include "findroute/GameMemory.h"
#include "findroute/Move.h"
#include "findroute/Sighting.h"
#include "findroute/WaveMap.h"
#include "scenes/GameScenes.h"

class Collider;

/// What there is to know about a wave before searching it.
struct WaveSurvey {
    int wave = 0;
    Rect area;
    WaveMap map;
    std::vector<Rect> stars;
    std::vector<Vec2> checkPoints;
    std::optional<Rect> exit;  ///< None in a boss fight and in the tutorial.
    bool water = false, endless = false, boss = false;
};

/// Only one may exist, and nothing that is allocated while it does may be kept in a static variable.
class Session {
public:
    using Snapshot = GameMemory::Snapshot;

    enum class Footing {
        Any,
        Lasting,  ///< Leaves out what a hero can break, tilt or strand until the next respawn.
    };

    /// Throws `InputError`.
    explicit Session(const TestLevel& level);
    ~Session();

    Sighting Play(Move move);
    /// Keeps the fingers off until the hero is in the player's hands, or for at most half a minute.
    std::vector<Move> AwaitPlay(Sighting& seen);
    void Place(Vec2 feet);
    void Kill();
    /// From now on the hero jumps `reach` times as high and as far.
    void Weaken(float reach);
    /// Looks at the wave that the hero is playing in, and leaves the game as it was.
    WaveSurvey Survey(Footing footing = Footing::Any);

    void Save(Snapshot& snapshot) const { memory.Save(snapshot); }
    void Restore(const Snapshot& snapshot) { memory.Restore(snapshot); }

private:
    struct Game;

    /// Drops the hero on something that may carry or throw them, and notes on the map where that leads.
    void TryRide(const Collider& ride, WaveMap& map, int patience);

    std::unique_ptr<Game> game;  // Before `memory`, so that it lies in the memory that is saved.
    GameMemory memory;
};
