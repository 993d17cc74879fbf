// Shorthand for putting interface objects together.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// Where an element goes in its parent.
struct Place {
    Vec2 at;    ///< Of its centre, from the anchor.
    Vec2 size;  ///< (0, 0): an image takes its picture's size, anything else its parent's.
    Vec2 anchor = Anchor::kCentre;
};

namespace Ui {

GameObject& AddCanvas(GameObject& parent, std::string name, int order);
/// A child with a rectangle and nothing to draw.
GameObject& AddGroup(GameObject& parent, std::string name, Place place = {});
Image& AddImage(GameObject& parent, Picture picture, Place place = {});
Text& AddText(GameObject& parent, std::string text, TextStyle style, Place place);
/// An image that takes touches, with a `Button`.
Button& AddButton(GameObject& parent, Picture picture, Place place = {});
/// A flat colour over the whole screen, which takes every touch. Transparent, it is an input blocker.
Image& AddVeil(GameObject& parent, Color color);

}  // namespace Ui
