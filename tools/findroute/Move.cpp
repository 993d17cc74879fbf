/*
 * Turns moves into the text of a route and back. Both ways keep track of what is held, since the
 * text tells only of changes and of the ticks between them.
 */
#include "findroute/Move.h"

#include <fstream>

#include <fmt/format.h>
#include "engine/base/InputError.h"
#include "routes/Route.h"

bool Move::Holds(Key key) const {
    switch (key) {
        case Key::Left: return direction < 0;
        case Key::Right: return direction > 0;
        case Key::Jump: return jump;
        case Key::Attack: return attack;
        default: return false;
    }
}

std::string RouteText(std::span<const Move> moves) {
    // Indexed by the key's own value, so the order must be that of Key.
    constexpr std::array kNames{"left", "right", "jump", "attack"};
    std::string text;
    Move held;
    for (auto move = moves.begin(); move != moves.end();) {
        move->ForChangesFrom(held, [&](Key key, bool down) {
            text += fmt::format("{} {}\n", down ? "down" : "up", kNames[size_t(key)]);
        });
        held = *move;
        // Equal moves become one step: 5 of them are written as 5 * kTicksPerMove ticks. The first
        // one looked at equals held, so next is at least one further on and the loop ends.
        const auto next = std::find_if(move, moves.end(), [&](const Move& other) { return other != held; });
        text += fmt::format("step {}\n", (next - move) * kTicksPerMove);
        move = next;
    }
    return text;
}

std::vector<Move> ReadMoves(const std::filesystem::path& route) {
    std::ifstream in(route);
    std::vector<Move> moves;
    Move held;
    for (std::string command, word; in >> command >> word;) {
        const bool down = command == "down";
        if (command == "step") {
            moves.insert(moves.end(), size_t(std::max(0, std::stoi(word) / kTicksPerMove)), held);
        } else if (word == "jump" || word == "attack") {
            (word == "jump" ? held.jump : held.attack) = down;
        } else {
            // Letting go of either direction clears it, which works because RouteText writes what
            // is let go before what is pressed.
            held.direction = int8_t(!down ? 0 : word == "left" ? -1 : 1);
        }
    }
    if (moves.empty()) throw InputError(route.string(), "there is no such route");
    return moves;
}
