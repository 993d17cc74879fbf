#include "scenes/level/props/ChasingWallBuilder.h"

#include "core/DrawOrder.h"
#include "core/GameLayers.h"
#include "core/config/GameConfig.h"
#include "engine/render/Sprite.h"
#include "player/traps/Death.h"
#include "scenes/level/HudBuilder.h"
#include "scenes/level/Parts.h"

namespace {

constexpr float kSpeed = 5.4f;  // The hero runs 6.
constexpr float kFlankHeight = 5.4f;
/// The middle of its face, above its feet.
constexpr float kFaceHeight = 2;
constexpr float kFaceScale = 0.88f;
/// From its teeth back to where its body ends, which is out of every view.
constexpr float kLength = 17, kThornDepth = 1.7f;
/// Over the level, but behind the hero whom it has caught.
constexpr int kOrder = DrawOrder::kPlayer - 10;
/// Its teeth are never further behind the view's centre than this, so its face stays in sight.
constexpr float kFurthestBehind = 7.2f;

}  // namespace

Death& BuildChasingWall(GameObject& root, GameObject& camera, const WaveFile& wave) {
    GameObject& object = root.Instantiate("Death", {});
    auto& wall = object.Add<Death>();
    wall.speed = kSpeed;
    // The opening slide covers a third of the lead. These two make the chase begin where that ends.
    const float lead = kChaseLead * (GameConfig::Instance ? std::max(1.f, GameConfig::ratio) : 1);
    const float teeth = lead * 2 / 3 - kFurthestBehind;
    wall.targetTransform = camera.AddChild("PaceSetter", {lead / 3, 0});
    wall.audioSource = object.Add<AudioSource>();
    wall.audioSource->loop = true;

    // It stands at the height of the start, and reaches past the wave above and below.
    const float height = float(wave.grid.Height()) + 2 * kFlankHeight;
    const float bottom = -float(wave.start.y) - kFlankHeight;
    AddTrigger(object, Layers::kZone, Shape::Box({kLength, 3 * height}, {teeth - kLength / 2, 0}));
    GameObject& bulk = object.AddChild("bulk", {teeth - kThornDepth, bottom});
    bulk.Add<Sprite>(Picture("chaser/thornmaw/bulk").InSkin(NameOf(CurrentTheme())), kOrder)
        .SetSize({kLength - kThornDepth, height});
    const int rows = int(height / kFlankHeight) + 1;
    for (int row = -rows; row <= rows; ++row) {
        const float y = kFaceHeight + float(row) * kFlankHeight;
        // The face would hide the row behind it.
        if (row == 0 || y < bottom || y > bottom + height) continue;
        AddThemedRig(object.AddChild("flank", {teeth - 0.3f, y}), "props/thornmawFlank", kOrder + 1);
    }
    AddThemedRig(object.AddChild("head", {teeth, 0}), "props/thornmawHead", kOrder + 2)
        .Object()
        .SetLocalScale(kFaceScale);
    return wall;
}
