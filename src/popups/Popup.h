// Base of every window: a dark overlay, an input blocker, and a panel that drops in or grows.
#pragma once

#include <array>

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

/// Its moves run on real time, so they go on over a paused level. They are steps of a routine:
/// `co_await DropIn();` and then whatever follows the drop.
class Popup : public Component {
public:
    Ref<Image> fill;              ///< The overlay.
    Ref<GameObject> fog;          ///< Lies over the panel and takes every touch while that moves.
    Ref<GameObject> tab;          ///< The panel.
    float fillAmount = 0.9f;      ///< The overlay's alpha.
    float speedShowHide = 0.25f;  ///< Seconds of the long moves and the fades.
    float speedVibrate = 0.1f;    ///< Seconds of each step of a bounce.

protected:
    /// The first is reached by the long move, the others by short ones.
    using Waypoints = std::array<float, 5>;
    static constexpr Waypoints kDrop{-20, 20, -10, 10, 0};
    static constexpr Waypoints kHighDrop{30, 70, 40, 60, 50};
    static constexpr Waypoints kGrowth{1.1f, 0.9f, 1.05f, 0.95f, 1};
    static constexpr float kDip = -50;
    /// When the overlay of a leaving window begins to fade.
    enum class Fading { AfterDip, AtOnce };

    /// Drops the panel from above the screen through these heights, with the fog on meanwhile.
    Routine DropIn(Waypoints heights = kDrop, float delay = 0);
    /// Dips the panel to that height, lifts it out of the screen and switches it off. The fog stays on, so
    /// that a window that is leaving takes no more presses; `Close` ends that.
    Routine LiftOut(float dip = kDip, Fading fading = Fading::AfterDip);
    /// The usual way out: the sound, `LiftOut` and `Close`.
    Routine Dismiss(float dip = kDip, Fading fading = Fading::AfterDip);
    /// `DropIn` and `LiftOut` for a panel that grows from nothing through these scales, and shrinks back.
    Routine Grow(Waypoints scales = kGrowth);
    Routine Shrink(float swell = 1.2f);
    /// Switches the window off, which also ends the routine that calls it at its next wait.
    void Close();

    /// Makes the panel fit a screen that is lower than 16:9.
    void FitScreen() const;
    Tween FadeOverlay(float alpha) const;
    Tween MovePanel(float y, float seconds) const;
    Tween ScalePanel(float scale, float seconds) const;
    /// A height at which no part of a panel shows.
    static float AboveScreen();
    /// Puts the fog on, and fades the overlay in from nothing.
    void Darken(float delay) const;
};
