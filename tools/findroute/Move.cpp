#include "findroute/Move.h"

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
    constexpr std::array kNames{"left", "right", "jump", "attack"};
    std::string text;
    Move held;
    for (auto move = moves.begin(); move != moves.end();) {
        move->ForChangesFrom(held, [&](Key key, bool down) {
            text += fmt::format("{} {}\n", down ? "down" : "up", kNames[size_t(key)]);
        });
        held = *move;
        const auto next = std::find_if(move, moves.end(), [&](const Move& other) { return other != held; });
        text += fmt::format("step {}\n", (next - move) * kTicksPerMove);
        move = next;
    }
    return text;
}
