// Fingers and keys. The platform feeds them at any time; the game sees them in the next tick's input phase.
#pragma once

#include "engine/base/Math.h"

class Button;

enum class Key { Left, Right, Jump, Attack, Back };
enum class TouchPhase { Down, Move, Up };

namespace Input {

/// The mouse is one more finger.
constexpr int kMouseFinger = -1;

/// `pixel` counts from the top left of the screen.
void FeedTouch(int finger, TouchPhase phase, Vec2 pixel);
void FeedKey(Key key, bool down);

/// The key went down in this tick.
bool KeyPressed(Key key);
bool KeyHeld(Key key);

/// Makes the key a finger on that button, whenever a finger could reach it. Left and Right are one finger,
/// which is on the button of the key pressed last.
void BindKey(Key key, Button& button);
/// Null when there is none.
Button* BoundButton(Key key);

/// While it is off, a finger is ignored if another one is down already.
void SetMultiTouch(bool on);
bool MultiTouch();

}  // namespace Input
