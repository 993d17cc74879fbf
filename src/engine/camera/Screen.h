// The shape of the screen, which is fixed at start-up.
#pragma once

#include "engine/Engine.h"

namespace Screen {

constexpr float kViewWidth = 19.2f;
constexpr float kCanvasWidth = 1920;

inline Vec2 Pixels() {
    return Engine::Current().options.screenSize;
}
/// In world units.
inline Vec2 ViewSize() {
    return {kViewWidth, kViewWidth * Pixels().y / Pixels().x};
}
inline Vec2 CanvasSize() {
    return {kCanvasWidth, kCanvasWidth * Pixels().y / Pixels().x};
}

}  // namespace Screen
