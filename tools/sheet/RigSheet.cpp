/*
 * Draws each animation of a rig as a row of poses. `Model` runs a small engine of its own and
 * brings the rig to any moment of an animation. `RigSheet` first measures the reach of every row,
 * from that gets the zoom and the sheet's size, and then draws the same poses again in their
 * cells.
 */
#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/rig/Rig.h"
#include "sheet/Paper.h"
#include "sheet/Sheets.h"

namespace {

/// Holds the rig at moments of its animations, played by the engine as in the game.
class Model {
public:
    explicit Model(const SheetOptions& options)
        : rig(engine.scenes.Root().AddChild("Model").Add<Rig>(options.name)), frames(options.frames) {
        if (!options.skin.empty()) rig.SetSkin(options.skin);
    }

    float Length(Animation animation) const { return rig.Length(animation); }

    /// The frames run evenly from the animation's start to its end.
    void Draw(DrawList& list, Animation animation, int frame, const Affine& toSheet) {
        rig.ClearTracks();
        // Without a mix, no trace of the pose drawn before blends into this one.
        rig.PlayOnce(animation).SetMix(0);
        // Scales time so that the single tick below covers the whole way to the frame. In 8 frames
        // of a 1.4 s animation, frame 3 is at 1.4 * 3 / 7 = 0.6 s. The `max` keeps a row of one
        // frame from dividing by zero; it shows the start.
        rig.SetTimeScale(Length(animation) * float(frame) / float(std::max(1, frames - 1)) / Time::kStep);
        engine.Tick();
        rig.Draw({list, toSheet, toSheet, 1});
    }

    /// What the frames and the origin cover together, in drawing pixels.
    Rect Reach(Animation animation) {
        constexpr float kRoom = 8192;
        DrawList list;
        list.Begin({2 * kRoom, 2 * kRoom});
        for (int frame = 0; frame < frames; ++frame)
            Draw(list, animation, frame, Affine::From({kRoom, kRoom}));
        // Starts as a point at the origin, which is how the origin comes to be included.
        Rect reach;
        for (const Vertex& vertex : list.Vertices())
            reach = reach.Including(vertex.position - Vec2{kRoom, kRoom});
        return reach.Grown(Paper::kGap / 2);
    }

private:
    // Must stay above `rig`: members are initialised in this order, and the rig is made in this
    // engine's scene.
    Engine engine;
    Rig& rig;
    int frames;
};

struct Row {
    std::string animation;
    Rect reach;
};

}  // namespace

DrawList RigSheet(const SheetOptions& options) {
    constexpr float kLargestZoom = 2, kSheetHeight = 2400;
    Model model(options);
    std::vector<Row> rows;
    if (options.animation.empty()) {
        for (const auto& member : Assets::Data("rigs/" + options.name)["animations"].Members())
            rows.push_back({member.first});
    } else {
        rows.push_back({options.animation});
    }

    Vec2 drawn;
    for (Row& row : rows) {
        row.reach = model.Reach(row.animation);
        // The sheet is as wide as its widest row and as high as all rows together, still in
        // drawing pixels.
        drawn = {std::max(drawn.x, row.reach.Size().x * float(options.frames)), drawn.y + row.reach.Size().y};
    }
    // For 3600 by 1600 drawn pixels this is the least of 2, 0.5 and 1.5, so 0.5. Labels keep their
    // height at any zoom, so they are added afterwards and come on top of the 2400.
    const float zoom = options.zoom > 0
                           ? options.zoom
                           : std::min({kLargestZoom, kSheetWidth / drawn.x, kSheetHeight / drawn.y});
    const Vec2 size = drawn * zoom + Vec2{0, Paper::kLabelHeight * float(rows.size())};

    Paper paper(size, options.paper);
    float top = 0;
    for (const auto& [animation, reach] : rows) {
        paper.Label(fmt::format("{}  {:g} s", animation, model.Length(animation)), {Paper::kGap, top},
                    size.x);
        top += Paper::kLabelHeight;
        const Vec2 cell = reach.Size() * zoom;
        for (int frame = 0; frame < options.frames; ++frame) {
            const Vec2 corner{cell.x * float(frame), top};
            // All frames of a row share one reach, so the origin sits at the same spot in each
            // cell and movement between poses shows.
            const Affine toSheet = Paper::Placed(corner + Vec2{-reach.min.x, reach.max.y} * zoom, zoom);
            // Drawn a pixel smaller on each side, to part neighbouring cells.
            paper.Fill(Rect{corner, corner + cell}.Grown(-1), Paper::kCell);
            paper.Fill({{corner.x, toSheet.origin.y}, {corner.x + cell.x, toSheet.origin.y + 1}},
                       Paper::kGuide);
            paper.Fill({toSheet.origin, toSheet.origin + Vec2{1, Paper::kGap}}, Paper::kGuide);
            // After the guides, so that the pose lies over them.
            model.Draw(paper.list, animation, frame, toSheet);
        }
        top += cell.y;
    }
    return paper.list;
}
