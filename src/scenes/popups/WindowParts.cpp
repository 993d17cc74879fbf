/*
 * Makes the pieces that windows are put together from: hidden groups, the layers of a popup, rigs,
 * fireworks, reward heaps and video buttons. AddWindow in the header creates a hidden object and
 * passes its popup to FurnishWindow, after which a builder fills the tab. Some helpers build on
 * others, AddEntranceRig on AddRig and AddSpentVideoButton on AddVideoButton, so a change to the
 * simpler one shows in both.
 */
#include "scenes/popups/WindowParts.h"

#include "core/effects/EffectSkeletonUI.h"
#include "engine/base/Random.h"
#include "engine/render/ParticleSystem.h"

namespace {

// Fills one burst with four sprays, each a child with its own particle system. The colour is drawn
// once, so the glow and both rings of embers match, while the sparkles stay white.
void BuildFirework(GameObject& burst) {
    constexpr std::array kColors{Color::Hex(0xff6f8a), Color::Hex(0xffd23e), Color::Hex(0x5fd4ff),
                                 Color::Hex(0xa9f05a), Color::Hex(0xd59bff)};
    // The upper bound of Range has to be exclusive: five colours have the indices 0 to 4.
    const Color color = kColors[size_t(Random::Decor().Range(0, int(kColors.size())))];
    const auto spray = [&](ParticleStyle style, Color tint) {
        // What all sprays share is set on the copy here, and would override the same fields in a
        // call below.
        style.duration = Time::kStep;
        style.followsObject = true;
        burst.AddChild("Spray").Add<ParticleSystem>(style).startColor = tint;
    };
    spray({.picture = "ui/shine/glow", .burst = 1, .life = {0.3f}, .speed = {0}, .endSize = 2}, color);
    // The outer ring: a narrow range of speeds keeps the 56 embers together. The next spray is
    // slower, 3.5 to 5, and fills the space within.
    spray({.picture = "ui/shine/ember",
           .burst = 56,
           .life = {1, 1.4f},
           .speed = {6.5f, 7.5f},
           .size = {1, 1.4f},
           .endSize = 0.5f,
           .gravity = {0, -1.6f},
           .drag = 2.6f},
          color);
    spray({.picture = "ui/shine/ember",
           .burst = 30,
           .life = {0.8f, 1.2f},
           .speed = {3.5f, 5},
           .endSize = 0.5f,
           .gravity = {0, -1.6f},
           .drag = 2.6f},
          color);
    // The wide range of speeds scatters the sparkles from the centre to near the outer ring.
    spray({.picture = "ui/shine/sparkle",
           .burst = 14,
           .life = {0.7f, 1.3f},
           .speed = {1, 6},
           .size = {0.5f, 1},
           .spin = {-180, 180},
           .endSize = 0.2f,
           .gravity = {0, -1.2f},
           .drag = 2.6f},
          kWhite);
}

}  // namespace

GameObject& AddHidden(GameObject& parent, std::string name, Place place) {
    GameObject& object = Ui::AddGroup(parent, std::move(name), place);
    object.SetActive(false);
    return object;
}

GameObject& Hidden(const Component& part) {
    part.SetActive(false);
    return part.Object();
}

// The order is the drawing order. Whatever is built in the tab later still lies between the
// overlay and the fog, because it becomes a child of the tab and not of the window.
void FurnishWindow(Popup& window) {
    window.fill = Ui::AddVeil(window.Object(), kBlack.WithAlpha(0));
    window.tab = Ui::AddGroup(window.Object(), "Tab");
    window.fog = Hidden(Ui::AddVeil(window.Object(), kBlack.WithAlpha(0)));
}

Rig& AddRig(GameObject& parent, std::string_view name, Vec2 at, float scale) {
    auto& rig = parent.AddChild(std::string(name), at).Add<Rig>(name);
    rig.Object().SetLocalScale(scale);
    rig.SetClock(Clock::Real);
    return rig;
}

Rig& AddEntranceRig(GameObject& parent, std::string_view name, Vec2 at, float scale) {
    Rig& rig = AddRig(parent, name, at, scale);
    // With zero alpha the rig cannot be seen, even on an active object, until its colour is
    // raised.
    rig.color = kWhite.WithAlpha(0);
    auto& entrance = rig.Object().Add<EffectSkeletonUI>();
    entrance.skeletonElement = rig;
    entrance.start = "start";
    entrance.idle = "idle";
    return rig;
}

Fireworks& AddFireworks(GameObject& parent, Vec2 reach) {
    auto& fireworks = Ui::AddGroup(parent, "Fireworks").Add<Fireworks>();
    fireworks.particle = BuildFirework;
    fireworks.reach = reach;
    return fireworks;
}

Picture PileOf(SpeciesReward kind) {
    // Indexed by the value of the enum, so the order must follow SpeciesReward: 0 gives
    // "coinPile", 2 gives "lifePile". A new kind needs an entry here.
    constexpr std::array kPiles{"coinPile", "boomerangPile", "lifePile"};
    return Kit::Item(kPiles[size_t(kind)]);
}

RewardIcons AddRewardIcons(GameObject& parent, Vec2 at) {
    RewardIcons icons;
    // The index doubles as the kind, so the icon of a reward is found at the value of that reward.
    // All share one position, so only one should be shown at a time.
    for (size_t i = 0; i < icons.size(); ++i)
        icons[i] = Hidden(Kit::AddPicture(parent, PileOf(SpeciesReward(i)), at, 0.9f));
    return icons;
}

Button& AddVideoButton(GameObject& parent, std::string label, Place place) {
    Button& button = Kit::AddButton(parent, Hue::Purple, Kit::Sign("video"), std::move(label), place);
    button.SetActive(false);
    return button;
}

// Starts from the ordinary video button, so both have the same layout and can take each other's
// place. The slab turns grey and lets touches through.
GameObject& AddSpentVideoButton(GameObject& parent, std::string label, Place place) {
    GameObject& spent = Hidden(AddVideoButton(parent, std::move(label), place));
    spent.Get<Image>()->picture = Kit::Slab(Hue::Grey);
    spent.Get<Image>()->takesTouches = false;
    // Each child needs a Renderer. Its colour is replaced and not just faded, so a tint set
    // earlier is lost.
    for (const GameObject* part : spent.Children()) part->Get<Renderer>()->color = kWhite.WithAlpha(0.55f);
    return spent;
}
