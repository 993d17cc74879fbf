// What is drawn over what, from the back to the front.
#pragma once

/// In the world. The gaps leave room for "just behind" and "just in front".
namespace DrawOrder {
constexpr int kBackdrop = 0;
constexpr int kBackWall = 50;
constexpr int kScenery = 100;
constexpr int kTracks = 200;  ///< Chains, threads and the backs of gates.
constexpr int kProps = 300;   ///< Flags, signs, traps and what rises out of the ground.
constexpr int kTerrain = 400;
constexpr int kPlatforms = 500;  ///< Bricks too.
constexpr int kPickups = 600;
constexpr int kEnemies = 700;
constexpr int kPlayer = 800;
constexpr int kProjectiles = 900;
constexpr int kEffects = 1000;
constexpr int kForeground = 1100;
constexpr int kShadow = 1200;
}  // namespace DrawOrder

namespace CanvasOrder {
constexpr int kScreen = 0;  ///< The HUD, the home screen, the map.
constexpr int kPopups = 10;
constexpr int kVideoLoading = 20;
constexpr int kLoadingCover = 30;
constexpr int kSplash = 40;
}  // namespace CanvasOrder
