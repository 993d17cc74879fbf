// The moments of play that the search has reached, and which of them to go on from.
#pragma once

#include <map>
#include <queue>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "findroute/Guide.h"

/// One moment, reached from an earlier one by a move.
struct Moment {
    int parent = -1;
    Move move;
    int moves = 0;  ///< Since the start of the wave.
    Sighting seen;
    Progress progress;
    int ticksLeft = 0;
    int cost = 0;  ///< Lower is more promising.
};

/// Moments are grouped by neighbourhood and time, and each choice makes its group dearer. So the search runs
/// ahead while it can, and where it is held up it spreads out, backward, sideways and later, until a way
/// opens.
class Archive {
public:
    /// Returns its number. Of moments that are much alike only the first can be chosen.
    int Add(const Moment& moment);
    const Moment& operator[](int number) const { return moments[number]; }
    int Choose();
    std::vector<Move> MovesTo(int number) const;

private:
    /// The moments of one neighbourhood within a second or two.
    struct Period {
        using Member = std::pair<int, int>;  // Its cost, which rises each time it is chosen, and its number.

        int Price() const { return members.top().first + surcharge; }

        std::priority_queue<Member, std::vector<Member>, std::greater<>> members;
        int surcharge = 0;
    };
    struct Neighbourhood {
        Period& Cheapest();

        std::map<int, Period> periods;
        int surcharge = 0, price = 0;
    };

    std::vector<Moment> moments;
    std::vector<Neighbourhood> neighbourhoods;
    std::unordered_map<uint64_t, size_t> neighbourhoodByKey;
    std::unordered_set<uint64_t> likenesses;
};
