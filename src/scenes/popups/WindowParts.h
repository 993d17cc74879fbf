// What the builders of the windows share, beyond the kit.
#pragma once

#include "engine/rig/Rig.h"
#include "meta/rewards/Reward.h"
#include "popups/Popup.h"
#include "popups/effects/Fireworks.h"
#include "scenes/kit/Kit.h"

/// A switched-off child of its parent's size.
GameObject& AddHidden(GameObject& parent, std::string name, Place place = {});
/// Switches off what the kit has just made, and gives its object.
GameObject& Hidden(const Component& part);

/// Gives the window its overlay, an empty `tab` to build in, and the fog over that.
void FurnishWindow(Popup& window);

/// A furnished window, switched off. One that is added later lies over those before it.
template <class Window>
Window& AddWindow(GameObject& canvas) {
    auto& window = AddHidden(canvas, ClassName(typeid(Window))).template Add<Window>();
    FurnishWindow(window);
    return window;
}

/// On real time.
Rig& AddRig(GameObject& parent, std::string_view name, Vec2 at, float scale = 1);
/// A rig that plays "start" and then loops "idle" whenever it is shown.
Rig& AddEntranceRig(GameObject& parent, std::string_view name, Vec2 at, float scale = 1);
Fireworks& AddFireworks(GameObject& parent, Vec2 reach);

/// A heap of that reward, 260 by 220.
Picture PileOf(SpeciesReward kind);
/// The three heaps in one place, switched off.
RewardIcons AddRewardIcons(GameObject& parent, Vec2 at);

/// The button of a rewarded video, and its spent twin, which is no button. Both are switched off.
Button& AddVideoButton(GameObject& parent, std::string label, Place place);
GameObject& AddSpentVideoButton(GameObject& parent, std::string label, Place place);
