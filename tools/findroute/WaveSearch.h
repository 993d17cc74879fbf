// Searches one wave for moves that take all its stars and leave it alive.
#pragma once

#include "engine/base/Random.h"
#include "findroute/Archive.h"

struct SearchSettings {
    uint64_t seed = 1;
    /// The search gives up after this many thousand tries that brought it no nearer.
    int patience = 12;
    bool needsStars = true;
};

class WaveSearch {
public:
    struct Result {
        std::vector<Move> moves;  ///< Through the wave, or as far as the search came.
        Sighting end;
        std::string fault;  ///< Empty on success; the session then stands at the end of the moves.
    };

    /// The session stands at the start of the wave, and `start` is what was last seen of it. The waypoints
    /// are in the wave's own cells.
    WaveSearch(Session& session, const Sighting& start, std::vector<Vec2> waypoints,
               const SearchSettings& settings);

    Result Run();

private:
    /// Brings the game to that moment, and returns a snapshot of it that holds until the next call.
    const Session::Snapshot& GoTo(int moment);
    /// Plays on from the moment at which the game stands. True when that has finished the wave.
    bool Try(int from);
    /// The hero has left the player's hands: waits to see whether the wave was finished.
    bool SeeOut(const Moment& last);
    Moment Follow(const Moment& before, Move move);
    std::string DescribeDeadEnd() const;

    Session& session;
    const WaveSurvey survey;
    const Guide guide;
    const int patience, starsBefore;
    Random random;
    Archive archive;
    std::unordered_map<int, Session::Snapshot> snapshots;
    size_t snapshotBytes = 0;
    Session::Snapshot scratch;
    int nearest = 0, fruitlessTries = 0, fatalTries = 0;
    Result result;
};
