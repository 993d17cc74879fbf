// The small parts that many things of a level are made of.
#pragma once

#include <string_view>

#include "engine/physics/Collider.h"
#include "engine/rig/Rig.h"
#include "engine/ui/Image.h"
#include "player/Relays.h"

/// A trigger on the object itself.
Collider& AddTrigger(GameObject& object, Layer layer, Shape shape);
/// A new child with a trigger that bears the tag.
Collider& AddTaggedTrigger(GameObject& parent, std::string_view tag, Layer layer, Shape shape);
/// A new child with a trigger and a `CollisionScript`.
Collider& AddRelay(GameObject& parent, Layer layer, Shape shape, std::string_view tag = {});
/// A new child that notices the hero's sensor.
Detection& AddZone(GameObject& parent, Shape shape);
/// A zone that the hero is inside of whenever the thing could be in view, on any screen.
Detection& AddWakeZone(GameObject& parent);
/// A rig on the object, in the level's theme if it has skins.
Rig& AddThemedRig(GameObject& object, std::string_view name, int order);
/// A new child with an image that stands in the level, as the parts of a health bar do.
Image& AddWorldImage(GameObject& parent, std::string_view picture, Vec2 pixels);

/// A box that stands on the object's position, or `lift` above it.
inline Shape StandingBox(Vec2 size, float lift = 0) {
    return Shape::Box(size, {0, lift + size.y / 2});
}
