/*
 * Equips game objects with triggers, rigs and images. The trigger helpers build on one another: a
 * relay is a tagged trigger with a script, a tagged trigger is a plain one on a new child, and a
 * wake zone is a detection zone of fixed size. A change to `AddTrigger` therefore reaches them
 * all.
 */
#include "scenes/level/Parts.h"

#include "core/DrawOrder.h"
#include "core/GameLayers.h"
#include "core/Theme.h"

namespace {

/// Twice the view: at the edge of a wave the hero stands in a corner of it.
constexpr Vec2 kWakeZone{39, 25};

}  // namespace

Collider& AddTrigger(GameObject& object, Layer layer, Shape shape) {
    return object.Add<Collider>(Collider::Type::Trigger, layer, std::move(shape));
}

Collider& AddTaggedTrigger(GameObject& parent, std::string_view tag, Layer layer, Shape shape) {
    GameObject& child = parent.AddChild(std::string(tag));
    child.tag = tag;
    return AddTrigger(child, layer, std::move(shape));
}

Collider& AddRelay(GameObject& parent, Layer layer, Shape shape, std::string_view tag) {
    Collider& trigger = AddTaggedTrigger(parent, tag, layer, std::move(shape));
    // The script goes on the child that owns the trigger, not on `parent`, so one thing can carry
    // several relays.
    trigger.Object().Add<CollisionScript>();
    return trigger;
}

Detection& AddZone(GameObject& parent, Shape shape) {
    GameObject& child = parent.AddChild("Detection");
    AddTrigger(child, Layers::kZone, std::move(shape));
    return child.Add<Detection>();
}

Detection& AddWakeZone(GameObject& parent) {
    return AddZone(parent, Shape::Box(kWakeZone));
}

Rig& AddThemedRig(GameObject& object, std::string_view name, int order) {
    Rig& rig = object.Add<Rig>(name, order);
    // A rig without a skin of the theme's name keeps its own look, so unthemed rigs may come
    // through here too.
    if (const std::string_view skin = NameOf(CurrentTheme()); rig.HasSkin(skin)) rig.SetSkin(skin);
    return rig;
}

Image& AddWorldImage(GameObject& parent, std::string_view picture, Vec2 pixels) {
    GameObject& object = parent.AddChild("Image");
    object.Add<RectTransform>(pixels);
    auto& image = object.Add<Image>(Picture(picture));
    image.order = DrawOrder::kEffects;
    return image;
}
