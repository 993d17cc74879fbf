// Judges the worlds by the pixels that they put on the screen.
#include "draw/Rasteriser.h"
#include "engine/camera/Camera.h"
#include "engine/camera/FollowCamera.h"
#include "engine/camera/Screen.h"
#include "engine/render/FrameBuilder.h"
#include "scenes/level/look/Backdrop.h"
#include "scenes/level/look/Scenery.h"
#include "scenes/level/look/TerrainArt.h"
#include "support/EngineTest.h"

namespace {

// The background shows through wherever nothing is drawn. Art of exactly this colour would count
// as a gap, so it has to be one that no world uses.
constexpr Color kUnpainted{1, 0, 1, 1};
// The same colour in bytes. The two must change together, or every bare pixel would count as
// painted.
constexpr Raster::Pixel kUnpaintedPixel{255, 0, 255, 255};

/// Every way in which four cells can meet, across the seams of the inside's picture; `o` holds a pickup.
TerrainGrid Grid() {
    constexpr std::array<std::string_view, 10> kRows{"###################",  //
                                                     "#######....o...####",  //
                                                     "##.........o......#",  //
                                                     "...#.#............#",  //
                                                     "....#...#####...#.#",  //
                                                     "................#.#",  //
                                                     ".o.o..o...o..o..#.#",  //
                                                     "########.##########",  //
                                                     "##.#####.####.#####",  //
                                                     "########.###.######"};
    TerrainGrid grid(int(kRows[0].size()), int(kRows.size()));
    for (int y = 0; y < grid.Height(); ++y) {
        for (int x = 0; x < grid.Width(); ++x) {
            // The strings run from top to bottom and y runs upwards, so y = 0 reads kRows[9].
            const char sign = kRows[kRows.size() - 1 - size_t(y)][size_t(x)];
            if (sign != '.')
                grid.Set(x, y, sign == '#' ? TerrainGrid::Cell::Ground : TerrainGrid::Cell::Occupied);
        }
    }
    return grid;
}

// Runs each test once for every species of background. A test calls Open first, adds the parts of
// the world it judges, and then has Frame tick the engine and build the draw list that is
// rasterised or measured.
class WorldLookTest : public testing::TestWithParam<Background::Species> {
protected:
    /// An empty scene whose view stands on the grid's bottom left corner.
    void Open(Vec2 screen) {
        // Replaces an engine that is already there, so a test can open several screens in turn.
        // Whatever belonged to the old one is gone, and `camera` is set anew below.
        engine.emplace(EngineOptions{.screenSize = screen});
        camera = &Root().AddChild("Camera", Screen::ViewSize() / 2);
        camera->Add<Camera>().background = kUnpainted;
        camera->Add<FollowCamera>().confiner = Rect{{}, {300, 45}};
    }
    GameObject& Root() { return engine->scenes.Root(); }
    const DrawList& Frame() {
        engine->Tick();
        return frames.Build(Screen::Pixels());
    }
    static bool Painted(const Raster& raster, Vec2 world) {
        const Vec2 pixel = Camera::WorldToScreen(world);
        // The comparison is exact: even a faint blend over the background counts as painted.
        return raster.At(int(pixel.x), int(pixel.y)) != kUnpaintedPixel;
    }

    const bool water = GetParam() == Background::Species::WATER;
    // WATER has no theme of its own and borrows the forest's. The others are cast by number, so
    // Species and Theme must keep the same values for them. `water` has to be declared before this
    // line, as members are initialised in the order of their declaration.
    const Theme theme = water ? Theme::Forest : Theme(GetParam());
    const TerrainGrid grid = Grid();
    std::optional<Engine> engine;
    GameObject* camera = nullptr;
    FrameBuilder frames;
};

TEST_P(WorldLookTest, GroundIsSeenExactlyWhereItIsSolid) {
    Open({960, 540});
    BuildTerrainArt(Root(), grid, theme, water);
    const Raster raster = Rasterise(Frame());
    // Near each side of a cell and across it; only the very corners are rounded off or overhung.
    constexpr Vec2 kSpots[]{{0.5f, 0.5f},   {0.1f, 0.5f},   {0.9f, 0.5f},   {0.5f, 0.07f}, {0.5f, 0.93f},
                            {0.15f, 0.15f}, {0.85f, 0.15f}, {0.15f, 0.85f}, {0.85f, 0.85f}};
    for (int y = 0; y < grid.Height(); ++y) {
        for (int x = 0; x < grid.Width(); ++x) {
            for (const Vec2 spot : kSpots) {
                // For example, cell (8, 0) is a gap in the lowest row, so its spot {0.15, 0.85}
                // asks for no paint at (8.15, 0.85), close to the solid cell on its left.
                const Vec2 point = Vec2{float(x), float(y)} + spot;
                // Stops at the first wrong spot, as 190 cells with nine spots each could otherwise
                // print 1710 failures.
                ASSERT_EQ(Painted(raster, point), grid.Solid(x, y)) << point.x << ", " << point.y;
            }
        }
    }
    // The grid is 19 wide and 10 high, so this point lies past its top right corner.
    EXPECT_TRUE(Painted(raster, {19.15f, 10.7f})) << "the ground goes on beyond the grid";
}

TEST_P(WorldLookTest, SceneryKeepsClearOfWhatTheLevelPlaces) {
    Open({960, 540});
    // The terrain is left undrawn, so paint found on a solid cell can only come from the scenery.
    ScatterScenery(Root(), grid, theme, water);
    const DrawList& frame = Frame();
    // Without this, a world with no scenery at all would pass the checks below.
    EXPECT_GT(frame.QuadCount(), 4u);
    const Raster raster = Rasterise(frame);
    for (int y = 0; y < grid.Height(); ++y) {
        for (int x = 0; x < grid.Width(); ++x) {
            if (!grid.Occupied(x, y) && !grid.Solid(x, y)) continue;
            for (const float across : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}) {
                EXPECT_FALSE(Painted(raster, {float(x) + across, float(y) + 0.3f})) << x << ", " << y;
            }
        }
    }
}

TEST_P(WorldLookTest, FillsEveryScreenAtAnyHeightWithinItsShareOfTheBudget) {
    // The rest of a frame's 2.5 screens and 30 calls is for the actors and the interface.
    constexpr float kMostCoverage = 2.1f;
    // Together the two limits leave 0.4 of a screen and 20 calls to the rest of the frame.
    constexpr size_t kMostCalls = 10;
    for (const Vec2 screen : {Vec2{400, 180}, Vec2{384, 216}, Vec2{384, 288}}) {
        Open(screen);
        BuildBackdrop(*camera, theme).Switch(GetParam());
        BuildTerrainArt(Root(), grid, theme, water);
        ScatterScenery(Root(), grid, theme, water);
        for (const Vec2 travel : {Vec2{}, Vec2{3, 2}, Vec2{170, 15}, Vec2{60, 30}}) {
            SCOPED_TRACE(testing::Message() << screen.y << " pixels high, at " << travel.x);
            // Each travel counts from the corner of the grid, not from the one before.
            camera->SetPosition(Screen::ViewSize() / 2 + travel);
            // Each round ends with a black background, so the marker colour is set again before
            // gaps are counted.
            camera->Get<Camera>()->background = kUnpainted;
            EXPECT_EQ(std::ranges::count(Rasterise(Frame()).pixels, kUnpaintedPixel), 0);
            camera->Get<Camera>()->background = kBlack;
            const DrawList& frame = Frame();
            EXPECT_LE(frame.Coverage(), kMostCoverage);
            EXPECT_LE(frame.Batches().size(), kMostCalls);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Everywhere, WorldLookTest,
    testing::Values(Background::Species::FOREST, Background::Species::SNOW, Background::Species::CAVE,
                    Background::Species::HOUSE, Background::Species::DESERT, Background::Species::WATER),
    [](const auto& test) {
        // The names must differ within the suite. Water is named by hand because its number is not
        // that of a theme.
        return std::string(test.param == Background::Species::WATER ? "water" : NameOf(Theme(test.param)));
    });

}  // namespace
