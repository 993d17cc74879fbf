#include "scenes/level/WaveBuilder.h"

#include "core/DataString.h"
#include "core/GameLayers.h"
#include "core/level/GameMode.h"
#include "player/gates/Hell.h"
#include "scenes/level/file/Placement.h"
#include "scenes/level/look/BackWall.h"
#include "scenes/level/look/Scenery.h"
#include "scenes/level/look/TerrainArt.h"

namespace {

constexpr float kGapBetweenWaves = 50;
/// Walls and the kill zone are this thick, so that nothing passes them in one step.
constexpr float kBorder = 20;
/// A falling hero is out of sight when he has sunk this far below the grid.
constexpr float kPitDepth = 1.3f;
/// How high over an arena's floor the camera may look, so that a bouncing hero keeps the boss above his
/// thumbs.
constexpr float kArenaView = 8;

void AddBox(GameObject& object, Collider::Type type, Layer layer, const Rect& area) {
    object.Add<Collider>(type, layer, Shape::Box(area.Size(), area.Centre()));
}

/// Covers the ground with few boxes: each takes a run of cells, then as many rows above as hold that run.
void AddTerrain(GameObject& map, TerrainGrid left) {
    GameObject& terrain = map.AddChild("Terrain");
    terrain.tag = DataString::Ground;
    const auto rowIsSolid = [&](int from, int to, int y) {
        while (from < to && left.Solid(from, y)) ++from;
        return from == to;
    };
    for (int y = 0; y < left.Height(); ++y) {
        for (int x = 0; x < left.Width(); ++x) {
            if (!left.Solid(x, y)) continue;
            int right = x + 1, top = y + 1;
            while (right < left.Width() && left.Solid(right, y)) ++right;
            while (top < left.Height() && rowIsSolid(x, right, top)) ++top;
            for (int row = y; row < top; ++row) {
                for (int column = x; column < right; ++column)
                    left.Set(column, row, TerrainGrid::Cell::Empty);
            }
            AddBox(terrain, Collider::Type::Solid, Layers::kGround,
                   {{float(x), float(y)}, {float(right), float(top)}});
        }
    }
}

void AddBounds(GameObject& map, const WaveFile& wave) {
    const Vec2 size{float(wave.grid.Width()), float(wave.grid.Height())};
    const Vec2 seen{size.x,
                    wave.mode == GameController::Mode::BOSS ? float(wave.start.y) + kArenaView : size.y};
    map.AddChild(DataString::skyGradient).Add<CameraBounds>(Rect{map.Position(), map.Position() + seen});

    GameObject& walls = map.AddChild("Walls");
    AddBox(walls, Collider::Type::Solid, Layers::kBounds, {{-kBorder, -kBorder}, {0, size.y + kBorder}});
    AddBox(walls, Collider::Type::Solid, Layers::kBounds,
           {{size.x, -kBorder}, size + Vec2{kBorder, kBorder}});
    // A swimmer could rise for ever.
    if (wave.mode == GameController::Mode::WATER)
        AddBox(walls, Collider::Type::Solid, Layers::kBounds, {{0, size.y}, size + Vec2{0, kBorder}});

    GameObject& hell = map.AddChild("Hell");
    AddBox(hell, Collider::Type::Trigger, Layers::kZone,
           {{-kBorder, -kBorder}, {size.x + kBorder, -kPitDepth}});
    hell.Add<Hell>();
}

void AddMode(GameObject& map, const WaveFile& wave) {
    auto& mode = map.Add<GameMode>();
    mode.gameMode = wave.mode;
    mode.shadow = wave.shadow;
    mode.modeCountdown = wave.countDown > 0;
    mode.countDown = wave.countDown;
}

void AddThings(const Placement::Site& site, GameObject& enemies) {
    const Thing* last = nullptr;
    GameObject* lastObject = nullptr;
    for (const Thing& thing : site.level.waves[site.wave].things) {
        const bool stacked = last && last->cell == Cell{thing.cell.x, thing.cell.y - 1};
        Placement placement(site, thing, stacked ? lastObject : nullptr);
        GameObject& object = (thing.kind->container == Kind::Container::Map ? site.map : enemies)
                                 .AddChild(std::string(thing.kind->name));
        object.SetPosition(placement.Position());
        thing.kind->build(object, placement);
        placement.RefuseUnknownKeys();
        last = &thing;
        lastObject = &object;
    }
}

/// A switched-off child for each wave, under the container's child for the level.
std::span<GameObject* const> AddWaveObjects(GameObject& container, const LevelFile& level, LevelId id) {
    GameObject& parent = container.AddChild(id.ContainerName()).AddChild(std::to_string(id.number));
    float left = 0;
    for (const WaveFile& wave : level.waves) {
        parent.AddChild("Wave", {left, 0}).SetActive(false);
        left += float(wave.grid.Width()) + kGapBetweenWaves;
    }
    return parent.Children();
}

}  // namespace

void BuildWaves(GameController& controller, const LevelFile& level, LevelId id) {
    const auto maps = AddWaveObjects(*controller.mapLevelInfo, level, id);
    const auto enemies = AddWaveObjects(*controller.enemyLevelInfo, level, id);
    const auto scenery = AddWaveObjects(*controller.decorate, level, id);
    for (size_t i = 0; i < maps.size(); ++i) {
        const WaveFile& wave = level.waves[i];
        // A mirrored marker tells a gate that the hero walks in rightwards.
        const bool rightwards = wave.start.x < wave.grid.Width() / 2;
        maps[i]
            ->AddChild(DataString::startPos, {float(wave.start.x) + 0.5f, float(wave.start.y)})
            .SetLocalScale({rightwards ? -1.f : 1.f, 1});
    }
    for (size_t i = 0; i < maps.size(); ++i) {
        const WaveFile& wave = level.waves[i];
        const bool water = wave.mode == GameController::Mode::WATER;
        AddMode(*maps[i], wave);
        AddTerrain(*maps[i], wave.grid);
        AddBounds(*maps[i], wave);
        BuildTerrainArt(*maps[i], wave.grid, id.theme, water);
        // An arena has its lair behind it.
        if (wave.mode != GameController::Mode::BOSS) BuildBackWall(*scenery[i], wave.grid, id.theme, water);
        ScatterScenery(*scenery[i], wave.grid, id.theme, water);
        AddThings(
            {level, i, *maps[i], i + 1 < maps.size() ? maps[i + 1]->Find(DataString::startPos) : nullptr},
            *enemies[i]);
    }
}
