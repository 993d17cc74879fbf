// A coarse picture of where the hero can be in one wave, and how far they can fly from there.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/Math.h"

/// Cells are half a unit and hold the hero's feet. Flight is a budget, the "lift": a cell upward costs two, a
/// level one costs one, and a fall is free. Standing on something fills it again.
class WaveMap {
public:
    static constexpr float kCellSize = 0.5f;
    /// With both jumps the hero gets onto a wall of four units but not of five, and over a gap of nine.
    static constexpr int kFullLift = 19;
    static constexpr float kLiftPerUnit = 2 / kCellSize;

    enum class Filling : uint8_t {
        Air,
        Obstacle,  ///< Solid now, but it may break, move or let the hero through.
        Terrain,
    };

    struct Stride {
        int dx, dy, lift, ticks;
    };
    static constexpr std::array<Stride, 8> kStrides{{{1, 0, 1, 5},
                                                     {-1, 0, 1, 5},
                                                     {1, -1, 0, 6},
                                                     {-1, -1, 0, 6},
                                                     {0, -1, 0, 3},
                                                     {1, 1, 2, 6},
                                                     {-1, 1, 2, 6},
                                                     {0, 1, 2, 4}}};

    /// `reach` is the share of their whole lift that the hero is trusted with.
    WaveMap(const Rect& area, bool water, float reach);

    /// The hero can stand on it, and does not fit where their body would be in it.
    void AddSolid(const Rect& bounds, Filling filling);
    /// Something has been seen to give the hero that much lift there.
    void AddLift(Vec2 feet, int lift);

    int CellCount() const { return width * height; }
    /// The nearest one, for a place outside. The cells round the edge are terrain.
    int CellAt(Vec2 feet) const;
    Vec2 FeetIn(int cell) const;
    /// Those in which the hero touches the rectangle.
    std::vector<int> CellsTouching(const Rect& bounds) const;
    int Offset(const Stride& stride) const { return stride.dy * width + stride.dx; }
    int LiftAt(int cell) const { return water ? kFullLift : lifts[cell]; }
    /// About how long the stride from that cell takes; negative when terrain is in the way.
    int Ticks(int from, const Stride& stride) const;
    /// The hero can stand there.
    bool Floor(int cell) const { return lifts[cell] > 0 && !Open(cell - width); }
    bool Open(int cell) const { return fillings[cell] != Filling::Terrain; }

private:
    /// Calls `visit` for each inner cell whose bottom centre is in the rectangle.
    template <class Visit>
    void ForCellsIn(const Rect& feet, Visit visit) const;

    Vec2 origin;
    int width, height, fullLift;
    bool water;
    std::vector<Filling> fillings;
    std::vector<uint8_t> lifts;
};
