/*
 * Builds two groups of layers under one Background, one for the theme and one for water, each from
 * its own WorldLook. AddGroup makes a scrolling and sinking picture for each entry of the
 * background's speed table, adds the particles, and hands the layers over to the Background. The
 * table therefore has to be loaded before the first group is added.
 */
#include "scenes/level/look/Backdrop.h"

#include "core/DrawOrder.h"
#include "core/backdrop/LostInShadow.h"
#include "core/backdrop/SinkingLayer.h"
#include "engine/camera/Screen.h"
#include "engine/render/ParticleSystem.h"
#include "scenes/level/look/WorldLook.h"

namespace {

/// The layers reach this far past the view, for when the camera shakes.
constexpr float kMargin = 0.5f;
constexpr float kTop = Background::kDrawnHeight / 2 + kMargin;
/// Units that a layer may sink for each unit of its speed.
constexpr float kSinkPerSpeed = 0.45f;
/// Wider than the view, so that a running hero finds the air ahead already filled.
constexpr Vec2 kAmbienceArea{40, 18};

// At speed 1 the depth is 0.45. A picture whose top lies 0.2 above kTop gets only 0.2, since its
// upper edge would come into view below that; one that ends below kTop has no such edge to hide
// and keeps the full 0.45.
float SinkingDepth(Picture picture, float speed) {
    const float depth = speed * kSinkPerSpeed;
    // A picture that reaches the top of the view can only sink by what it has in reserve up there.
    const float reserve = picture->bounds.max.y / kPixelsPerUnit - kTop;
    return reserve < 0 ? depth : std::min(depth, reserve);
}

void AddAmbience(GameObject& group, const WorldLook& look) {
    for (const DataNode& entry : look.data["ambience"].Items()) {
        entry.AllowOnly({"piece", "rate", "life", "speed", "direction", "size", "spin"});
        const auto spread = [&](std::string_view key) {
            const auto range = entry.Get(key, Vec2{});
            return Spread{range.x, range.y};
        };
        const float rate = entry["rate"].As<float>();
        // The burst is half of what the rate keeps in the air at the shortest life: rate 4 and a
        // life of at least 5 give 10. A range left out of the data reads as 0 to 0, so without
        // `life` there is no burst.
        const ParticleStyle style{.picture = look.Art("scenery/" + entry["piece"].As<std::string>()),
                                  .rate = rate,
                                  .burst = int(rate * spread("life").min / 2),
                                  .life = spread("life"),
                                  .speed = spread("speed"),
                                  .direction = spread("direction"),
                                  .size = spread("size"),
                                  .spin = spread("spin"),
                                  .area = kAmbienceArea};
        group.AddChild("Ambience").Add<ParticleSystem>(style, DrawOrder::kScenery + 1);
    }
}

void AddGroup(Background& background, Background::Species species, const WorldLook& look, int levelNumber) {
    GameObject& group = background.Object().AddChild(look.name);
    group.SetActive(false);
    const auto lostInShadow = look.data["lostInShadow"].As<std::vector<std::string>>();
    const auto skins = look.data.Get("backdropSkins", std::vector<std::string>{});
    Background::Layers layers;
    for (const auto& [name, speed] : background.soDataBackground.speedBackground) {
        Picture picture = look.Art("backdrop/" + name);
        // Levels count from 1 and take the skins in turn: with three skins, level 4 has the first
        // one again.
        if (!skins.empty()) picture = picture.InSkin(skins[size_t(levelNumber - 1) % skins.size()]);
        GameObject& layer = group.AddChild(name);
        // Counted before this layer joins the list, so the first gets kBackdrop itself and each
        // later entry is one higher.
        const int order = DrawOrder::kBackdrop + int(layers.size());
        layers.emplace_back(&layer.Add<ScrollingLayer>(picture, Screen::kViewWidth + 2 * kMargin, order));
        layer.Add<SinkingLayer>(SinkingDepth(picture, speed));
        if (std::ranges::count(lostInShadow, name) > 0) layer.Add<LostInShadow>();
    }
    AddAmbience(group, look);
    background.SetGroup(species, group, std::move(layers));
}

}  // namespace

Background& BuildBackdrop(GameObject& camera, Theme theme, int levelNumber) {
    auto& background = camera.AddChild("Background").Add<Background>();
    background.soDataBackground = SoDataBackground::Load();
    AddGroup(background, Background::SpeciesOf(theme), WorldLook(theme, false), levelNumber);
    AddGroup(background, Background::Species::WATER, WorldLook(theme, true), levelNumber);
    return background;
}
