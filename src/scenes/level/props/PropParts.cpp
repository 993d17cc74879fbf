/*
 * Building steps shared by the prop builders: themed sprites, solids, touch triggers, markers,
 * paths and clockworks, attached to an object that the caller passes in. Several of them read the
 * object's position at the moment of the call, so a builder raises its object first and asks for
 * markers, paths and reaches afterwards.
 */
#include "scenes/level/props/PropParts.h"

#include "core/DataString.h"
#include "core/Theme.h"

Picture PropPicture(std::string_view name) {
    return Picture("props/" + std::string(name)).InSkin(NameOf(CurrentTheme()));
}

Sprite& AddPropSprite(GameObject& parent, std::string_view name, int order, Vec2 place) {
    return parent.AddChild(std::string(name), place).Add<Sprite>(PropPicture(name), order);
}

Sprite& AddFixture(const Placement& placement, std::string_view name, int order, Vec2 world) {
    return AddPropSprite(placement.site.map, name, order, world - placement.site.map.Position());
}

Collider& AddSolid(GameObject& object, Vec2 size) {
    object.tag = DataString::Ground;
    return object.Add<Collider>(Collider::Type::Solid, Layers::kGround, Shape::Box(size));
}

CollisionScript& AddTouch(GameObject& parent, Layer layer, Shape shape) {
    return *AddRelay(parent, layer, std::move(shape)).Object().Get<CollisionScript>();
}

void Lift(GameObject& object, float height) {
    object.SetPosition(object.Position() + Vec2{0, height});
}

GameObject& AddMarker(const GameObject& object, Placement& placement, std::string_view key, Vec2 fallback) {
    GameObject& marker = placement.Marker(key, fallback);
    // Passes on the height the object has gained since it was placed. After a lift of 0.5 the
    // marker rises by 0.5 too, and the offset between the two is kept.
    Lift(marker, object.Position().y - placement.Position().y);
    return marker;
}

TweenPath ReadPath(const GameObject& object, Placement& placement, std::string_view key, float speed) {
    TweenPath path{placement.Get(key, std::vector<Vec2>{{6, 0}}), placement.Get("closed", false)};
    // The file gives offsets from the object; from here on they are world points. The default {6,
    // 0}, when not closed, makes one leg of 6, which at speed 3 takes 2 seconds.
    for (Vec2& point : path.waypoints) point += object.Position();
    float length = 0;
    path.ForEachLeg(object.Position(), [&](Vec2 from, Vec2 to) { length += Distance(from, to); });
    if (length == 0) placement.Fail("\"" + std::string(key) + "\" leads nowhere");
    path.duration = length / placement.Get("speed", speed, 0.5f, 7.f);
    return path;
}

Rect Between(Vec2 a, Vec2 b) {
    return Rect{a, a}.Including(b);
}

// Expects waypoints already in world space, as ReadPath leaves them.
Rect ReachOf(const GameObject& object, const TweenPath& path) {
    Rect reach{object.Position(), object.Position()};
    for (const Vec2 point : path.waypoints) reach = reach.Including(point);
    return reach;
}

Clockwork& AddClockwork(GameObject& object, const Rect& reach) {
    return object.AddChild("Clockwork").Add<Clockwork>(reach);
}
