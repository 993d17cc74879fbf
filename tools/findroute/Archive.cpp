/*
 * Stores every moment the search reaches and picks the one to go on from. Adding a moment files it
 * by a coarse key of place and state, then by time, unless a finer key shows that one like it is
 * already filed. Choosing takes the cheapest moment of the cheapest period in the cheapest
 * neighbourhood and raises the price at all three levels. Both keep each neighbourhood's stored
 * price equal to its cheapest period plus its own surcharge, so choosing need not look into every
 * period.
 */
#include "findroute/Archive.h"

#include <bit>

namespace {

constexpr float kNeighbourhoodSize = 2, kLikenessSize = 0.4f;
/// The same place this much later is another moment, because platforms and enemies have moved on.
constexpr int kLikenessMoves = 3, kPeriodMoves = 15;
constexpr int kNeighbourhoodSurcharge = 4, kPeriodSurcharge = 15, kMomentSurcharge = 25;

uint64_t Hash(std::initializer_list<int> values) {
    uint64_t hash = 0;
    for (const int value : values) hash = std::rotl((hash ^ uint32_t(value)) * 0x9e3779b97f4a7c15, 29);
    return hash;
}

uint64_t PlaceKey(const Moment& moment, float size) {
    const Sighting& seen = moment.seen;
    // The quarter keeps whole heights off the borders between cells: at size 2, heights 3 and 4
    // give 1.75 and 2.25, so a slight wobble does not change the key.
    return Hash({int(std::floor(seen.position.x / size)), int(std::floor(seen.position.y / size + 0.25f)),
                 int(moment.progress.stars), moment.progress.waypoints, seen.health, seen.bossHealth,
                 seen.buffed});
}

uint64_t LikenessKey(const Moment& moment) {
    const Sighting& seen = moment.seen;
    return PlaceKey(moment, kLikenessSize) +
           Hash({seen.lift / 3, seen.velocity.y > 0, moment.moves / kLikenessMoves});
}

}  // namespace

int Archive::Add(const Moment& moment) {
    const int number = int(moments.size());
    moments.push_back(moment);
    // A moment like an earlier one keeps its number and can be looked up, but joins no group, so
    // `Choose` never returns it.
    if (!likenesses.insert(LikenessKey(moment)).second) return number;

    // The map holds an index and not a pointer, because the vector may move its elements as it
    // grows.
    const auto [entry, added] =
        neighbourhoodByKey.try_emplace(PlaceKey(moment, kNeighbourhoodSize), neighbourhoods.size());
    if (added) neighbourhoods.emplace_back();
    Neighbourhood& neighbourhood = neighbourhoods[entry->second];
    Period& period = neighbourhood.periods[moment.moves / kPeriodMoves];
    period.members.emplace(moment.cost, number);
    const int price = period.Price() + neighbourhood.surcharge;
    // A new neighbourhood's price is still 0, and taking the minimum would leave it there. For a
    // known one the minimum is exact, as adding a member can only lower the price.
    neighbourhood.price = added ? price : std::min(neighbourhood.price, price);
    return number;
}

// Needs at least one moment to have been added.
int Archive::Choose() {
    Neighbourhood& neighbourhood = *std::ranges::min_element(neighbourhoods, {}, &Neighbourhood::price);
    Period& period = neighbourhood.Cheapest();
    const auto [cost, number] = period.members.top();
    period.members.pop();
    // The moment goes back in dearer, so it can be chosen again. One of cost 10, alone in a fresh
    // neighbourhood, next stands at 10 + 25 + 15 + 4 = 54.
    period.members.emplace(cost + kMomentSurcharge, number);
    period.surcharge += kPeriodSurcharge;
    neighbourhood.surcharge += kNeighbourhoodSurcharge;
    neighbourhood.price = neighbourhood.Cheapest().Price() + neighbourhood.surcharge;
    return number;
}

Archive::Period& Archive::Neighbourhood::Cheapest() {
    return std::ranges::min_element(periods, {}, [](const auto& entry) { return entry.second.Price(); })
        ->second;
}

std::vector<Move> Archive::MovesTo(int number) const {
    std::vector<Move> moves;
    // Stops at the moment without a parent, whose own move is left out because nothing was played
    // to reach it.
    for (; moments[number].parent >= 0; number = moments[number].parent)
        moves.push_back(moments[number].move);
    std::ranges::reverse(moves);
    return moves;
}
