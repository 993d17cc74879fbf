// What the platforms, bricks, mechanisms and traps are put together from.
#pragma once

#include "core/DrawOrder.h"
#include "core/GameLayers.h"
#include "engine/render/Line.h"
#include "engine/render/Sprite.h"
#include "player/mechanisms/Clockwork.h"
#include "player/mechanisms/TweenPath.h"
#include "scenes/level/Parts.h"
#include "scenes/level/file/Placement.h"

/// A picture of assets/art/props, as "traps/blade", in the level's theme.
Picture PropPicture(std::string_view name);
/// A new child that shows one.
Sprite& AddPropSprite(GameObject& parent, std::string_view name, int order, Vec2 place = {});
/// One that stays behind in the wave when the thing moves or turns.
Sprite& AddFixture(const Placement& placement, std::string_view name, int order, Vec2 world);
/// Makes the object something to stand on.
Collider& AddSolid(GameObject& object, Vec2 size);
/// A new child with a trigger whose contacts are handed on.
CollisionScript& AddTouch(GameObject& parent, Layer layer, Shape shape);

/// Raises a thing from the bottom of its cell.
void Lift(GameObject& object, float height);
/// A marker that stays where it is, at the legend's offset from where the object stands now.
GameObject& AddMarker(const GameObject& object, Placement& placement, std::string_view key, Vec2 fallback);
/// From the keys `key`, "closed" and "speed".
TweenPath ReadPath(const GameObject& object, Placement& placement, std::string_view key, float speed);

Rect Between(Vec2 a, Vec2 b);
Rect ReachOf(const GameObject& object, const TweenPath& path);
Clockwork& AddClockwork(GameObject& object, const Rect& reach);
/// Lets a clockwork call the machine's `Show`, and its `Step` if it has one.
template <class Machine>
Clockwork& Drive(Machine& machine, const Rect& reach) {
    Clockwork& clockwork = AddClockwork(machine.Object(), reach);
    if constexpr (requires { &Machine::Step; }) clockwork.step = {&machine, &Machine::Step};
    clockwork.show = {&machine, &Machine::Show};
    return clockwork;
}
