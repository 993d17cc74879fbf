#include "scenes/level/props/ChasingWallBuilder.h"

#include "core/DrawOrder.h"
#include "core/GameLayers.h"
#include "engine/render/Sprite.h"
#include "player/traps/Death.h"
#include "scenes/level/Parts.h"

namespace {

constexpr float kSpeed = 5.4f;  // The hero runs 6.
constexpr float kFlankHeight = 4;
/// From its teeth back to where its body ends, which is out of every view.
constexpr float kLength = 17, kThornDepth = 2.5f;
/// Over the level, but behind the hero whom it has caught.
constexpr int kOrder = DrawOrder::kPlayer - 10;
/// The point that it keeps up with, right of the view's centre.
constexpr float kPaceSetter = 9.6f;

}  // namespace

Death& BuildChasingWall(GameObject& root, GameObject& camera, const WaveFile& wave) {
    GameObject& object = root.Instantiate("Death", {});
    auto& wall = object.Add<Death>();
    wall.speed = kSpeed;
    wall.targetTransform = camera.AddChild("PaceSetter", {kPaceSetter, 0});
    wall.audioSource = object.Add<AudioSource>();
    wall.audioSource->loop = true;

    // It stands at the height of the start, and reaches past the wave above and below.
    const float height = float(wave.grid.Height()) + 2 * kFlankHeight;
    const float bottom = -float(wave.start.y) - kFlankHeight;
    AddTrigger(object, Layers::kZone, Shape::Box({kLength, 3 * height}, {-kLength / 2, 0}));
    GameObject& bulk = object.AddChild("bulk", {-kThornDepth, bottom});
    bulk.Add<Sprite>(Picture("chaser/thornmaw/bulk").InSkin(NameOf(CurrentTheme())), kOrder)
        .SetSize({kLength - kThornDepth, height});
    for (int i = 0; float(i) * kFlankHeight <= height; ++i) {
        AddThemedRig(object.AddChild("flank", {-0.3f, bottom + float(i) * kFlankHeight}),
                     "props/thornmawFlank", kOrder + 1);
    }
    AddThemedRig(object.AddChild("head"), "props/thornmawHead", kOrder + 2);
    return wall;
}
