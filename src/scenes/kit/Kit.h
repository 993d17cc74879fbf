// The parts that every window and menu is put together from. Their pictures are in assets/art/ui.
#pragma once

#include "engine/ui/Ui.h"

/// Green goes on, orange spends or repeats, purple plays a video, red leaves, grey is spent.
enum class Hue { Green, Orange, Teal, Blue, Red, Purple, Grey };
enum class Ribbon { Teal, Red, Gold, Purple };

namespace Kit {

constexpr Color kInk = Color::Hex(0x5b3219);
constexpr Color kGold = Color::Hex(0xffdf5a);

/// A white sign for a button, from ui/icons.svg.
Picture Sign(std::string_view name);
/// A prize or an emblem, from ui/items.svg.
Picture Item(std::string_view name);
/// A card, a plank, a badge and the like, from ui/frames.svg.
Picture Frame(std::string_view name);
/// The face of a button, which stretches to any size.
Picture Slab(Hue hue);

/// In its own shape, `scale` times its own size.
Image& AddPicture(GameObject& parent, Picture picture, Vec2 at, float scale = 1);
/// One line of outlined white text, which shrinks to fit.
Text& AddLabel(GameObject& parent, std::string text, float size, Place place, Align align = Align::Centre);
/// Dark text for paper and cards, which wraps.
Text& AddProse(GameObject& parent, std::string text, float size, Place place, Align align = Align::Centre);

/// Any picture as a button that dips and clicks when pressed.
Button& AddPictureButton(GameObject& parent, Picture picture, Place place);
/// A slab with an icon, a label or both. The label is the child named "Label".
Button& AddButton(GameObject& parent, Hue hue, Picture icon, std::string label, Place place);
/// 150 across unless `place` says otherwise.
Button& AddRoundButton(GameObject& parent, Hue hue, Picture icon, Place place);

Text& AddRibbon(GameObject& parent, std::string title, Ribbon ribbon, Vec2 at, float width);
/// A framed sheet with its title on a ribbon across the top edge, which rises 60 above it. The paper begins
/// 45 inside the edges, and 110 below the top under the ribbon.
GameObject& AddPanel(GameObject& parent, std::string title, Vec2 size, Ribbon ribbon = Ribbon::Teal);
/// On the panel's top right corner.
Button& AddCloseButton(GameObject& panel);

/// A dark pill with the icon on its left end; gives its number.
Text& AddCounter(GameObject& parent, Picture icon, Place place);
/// Slowly turning rays, 680 across at scale 1.
Image& AddRays(GameObject& parent, Vec2 at, float scale = 1);

}  // namespace Kit
