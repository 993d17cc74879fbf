/*
 * Finds a world's data and pictures by its name, which is "water" for any theme when under water,
 * and draws pieces by weight.
 */
#include "scenes/level/look/WorldLook.h"

#include <fmt/format.h>

#include "engine/assets/Assets.h"

Picture Assortment::Pick(Random& dice) const {
    if (pictures.empty() || !dice.Chance(percent)) return {};
    return pictures[size_t(dice.Range(0, int(pictures.size())))];
}

WorldLook::WorldLook(Theme theme, bool water)
    : name(water ? "water" : NameOf(theme)), data(Assets::Data("config/worlds/" + name)) {}

Picture WorldLook::Art(std::string_view piece) const {
    return fmt::format("{}/{}", name, piece);
}

Assortment WorldLook::Assorted(std::string_view key, std::string_view drawing) const {
    const DataNode table = data[key];
    table.AllowOnly({"percent", "pieces"});
    Assortment assortment{table["percent"].As<int>(), {}};
    for (const auto& [piece, weight] : table["pieces"].Members()) {
        // Weight is the number of copies: weights 3 and 1 fill four places, three of them with the
        // first piece.
        assortment.pictures.insert(assortment.pictures.end(), size_t(weight.As<int>()),
                                   Art(fmt::format("{}/{}", drawing, piece)));
    }
    return assortment;
}

Random DiceOfCell(int x, int y, int purpose) {
    // The casts keep a negative coordinate out of its neighbours' bits: x = -1 becomes 65535 in
    // bits 32 to 47. The seed depends on nothing else, so the order in which cells are visited
    // does not matter.
    return Random(uint64_t(uint16_t(x)) << 32 | uint64_t(uint16_t(y)) << 16 | uint16_t(purpose));
}
