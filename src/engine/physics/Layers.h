// Collision layers, which decide who can meet and what a cast can see.
#pragma once

#include <bit>
#include <cstdint>

/// The game names its layers; there are 32.
struct Layer {
    int index = 0;
    constexpr bool operator==(const Layer&) const = default;
};

class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(Layer layer) : bits(1u << layer.index) {}

    constexpr bool Has(Layer layer) const { return bits >> layer.index & 1; }
    template <class Visit>
    void ForEach(Visit visit) const {
        for (uint32_t rest = bits; rest != 0; rest &= rest - 1) visit(Layer{std::countr_zero(rest)});
    }
    constexpr LayerMask& operator|=(LayerMask other) {
        bits |= other.bits;
        return *this;
    }

private:
    uint32_t bits = 0;
};

constexpr LayerMask operator|(LayerMask a, LayerMask b) {
    return a |= b;
}
