/*
 * Draws a temper for one try and then turns it, move by move, into input. A try may begin with a
 * wait; after that Choose follows the heading or strays from it, and JumpChance weighs a jump from
 * the ground, in the air or in water. The generator is the caller's own, so each draw here shifts
 * the ones that come after.
 */
#include "findroute/Whim.h"

namespace {

constexpr int kUsualLength = 14, kLongestWait = 30, kLongestStray = 8;
constexpr int kWaitChance = 25, kRideOnChance = 80, kThrowChance = 25;
constexpr float kStill = 0.03f;

int OneOf(Random& random, std::initializer_list<int> values) {
    return values.begin()[random.Range(0, int(values.size()))];
}

}  // namespace

Whim::Whim(const WaveSurvey& survey, Random& random)
    : survey(survey),
      random(random),
      waitMoves(random.Chance(kWaitChance) ? random.Range(1, random.Range(2, kLongestWait)) : 0),
      strayChance(OneOf(random, {0, 0, 8, 20, 50})),
      hopChance(OneOf(random, {0, 3, 12, 35})),
      keenness(OneOf(random, {40, 75, 100})),
      throwing(random.Chance(kThrowChance)) {
    // Set here because length is declared before waitMoves, and an initialiser would read
    // waitMoves too early.
    length = waitMoves + kUsualLength;
}

Move Whim::Choose(const Sighting& seen, Vec2 heading, Move last) {
    if (waitMoves > 0) {
        // While something carries the hero, the wait mostly goes on.
        const bool carried =
            seen.grounded && last == Move() && Distance(seen.position, lastPosition) > kStill;
        lastPosition = seen.position;
        // Riding on lengthens the try instead of using up the wait, so kUsualLength moves are
        // still left once the wait is over.
        carried&& random.Chance(kRideOnChance) ? ++length : --waitMoves;
        return {};
    }
    const int direction = survey.endless ? 1 : ChooseDirection(heading);
    // An endless wave gets no direction, yet JumpChance still looks ahead on the side of positive
    // x.
    return {.direction = int8_t(survey.endless ? 0 : direction),
            .jump = !last.jump && random.Chance(JumpChance(seen, heading, direction)),
            .attack = throwing && seen.armed};
}

int Whim::ChooseDirection(Vec2 heading) {
    if (strayMoves == 0 && random.Chance(strayChance)) {
        strayMoves = random.Range(1, kLongestStray);
        strayDirection = random.Range(-1, 2);
    }
    if (strayMoves == 0) return (heading.x > 0) - (heading.x < 0);
    --strayMoves;
    return strayDirection;
}

int Whim::JumpChance(const Sighting& seen, Vec2 heading, int direction) const {
    if (survey.water) return heading.y > 0 ? keenness : hopChance;
    if (seen.grounded) {
        constexpr float kRunUp = 0.8f;
        const bool brink =
            survey.map.LiftAt(survey.map.CellAt(seen.position + Vec2{kRunUp * float(direction), 0})) == 0;
        return heading.y > 0 ? keenness : brink ? (heading.y < 0 ? keenness / 2 : keenness) : hopChance;
    }
    // The jump in the air is worth most once the first has run out.
    constexpr float kNearTheTop = 3.5f;
    constexpr int kSpentLift = 2;
    // Spent lift gives 0, since 2 is not above 9; a fast rise with 10 or more left gives a third
    // of hopChance.
    if (seen.velocity.y > kNearTheTop || seen.lift <= kSpentLift)
        return seen.lift > WaveMap::kFullLift / 2 ? hopChance / 3 : 0;
    return heading.y > 0 ? keenness : heading.y == 0 ? keenness / 3 : hopChance;
}
