// Starts tweens. Those on one value do not cancel each other: the youngest writes last.
#pragma once

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"

namespace Tweens {

Tween Move(GameObject& object, Vec2 world, float seconds);
Tween MoveX(GameObject& object, float worldX, float seconds);
Tween MoveY(GameObject& object, float worldY, float seconds);
Tween LocalMove(GameObject& object, Vec2 local, float seconds);
Tween LocalMoveX(GameObject& object, float localX, float seconds);
Tween LocalMoveY(GameObject& object, float localY, float seconds);
Tween Scale(GameObject& object, Vec2 scale, float seconds);
Tween Scale(GameObject& object, float scale, float seconds);
/// Turns the local rotation to that angle by the shorter way round.
Tween Rotate(GameObject& object, float degrees, float seconds);
/// Turns by that much, however many rounds it is.
Tween RotateBy(GameObject& object, float degrees, float seconds);
/// At an even pace along straight lines from where the object is through the world points; a closed path
/// comes back to the start.
Tween Path(GameObject& object, std::vector<Vec2> waypoints, bool closed, float seconds);

Tween Fade(Renderer& renderer, float alpha, float seconds);
Tween Tint(Renderer& renderer, Color color, float seconds);

/// Any number; the tween belongs to `owner`.
Tween Value(const Tracked& owner, float from, float to, float seconds, Callback<float> apply);

/// Kills every tween of that object, renderer or owner.
void Kill(const Tracked& target);

}  // namespace Tweens
