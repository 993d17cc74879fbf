/*
 * Queues what the platform feeds and applies it once per tick in the input phase. Touches go first
 * and become `Finger` objects. Key states are then worked out, and bound keys press their buttons
 * through fingers of their own, so a button hears the same events from a key as from a touch.
 */
#include "engine/input/Input.h"

#include "engine/Engine.h"
#include "engine/base/WorkList.h"
#include "engine/input/Finger.h"
#include "engine/input/KeyBlocker.h"
#include "engine/ui/Button.h"

namespace {

constexpr size_t kKeys = size_t(Key::Back) + 1;
/// The fingers that stand for keys count down from here.
constexpr int kFirstKeyFinger = -100;

class InputSystem : public System {
public:
    struct Touch {
        int finger;
        TouchPhase phase;
        Vec2 pixel;
    };
    struct KeyState {
        bool down = false;    // As fed.
        bool struck = false;  // Went down since the last tick.
        bool pressed = false, held = false;
        int64_t since = 0;
        // Empty once the button is gone, and then the key operates nothing.
        Ref<Button> button;
    };

    InputSystem() : System(Phase::Input) {}

    void Tick() override {
        ApplyTouches();
        for (KeyState& key : keys) {
            // The exchange comes first so that a stroke made while keys are blocked is used up,
            // and does not fire when the blocker goes.
            key.pressed = std::exchange(key.struck, false) && !KeyBlocker::AnyLive();
            // A key that went down and up between two ticks is still held for this one.
            key.held = (key.down && !KeyBlocker::AnyLive()) || key.pressed;
            if (key.pressed) key.since = Time::Tick();
        }
        const KeyState &left = Of(Key::Left), &right = Of(Key::Right);
        // The later press wins, and Right wins a tie. If Right is pressed while Left is held, the
        // finger moves to Right, and returns to Left when Right is let go.
        const KeyState& direction = right.held && (!left.held || right.since >= left.since) ? right : left;
        // A direction that is held through a pause or a respawn goes on; a jump does not fire by itself.
        Operate(keyFingers[0], direction, true);
        Operate(keyFingers[1], Of(Key::Jump), false);
        Operate(keyFingers[2], Of(Key::Attack), false);
    }

    KeyState& Of(Key key) { return keys[size_t(key)]; }

    WorkList<Touch> touches;
    bool multiTouch = true;

private:
    struct KeyFinger {
        std::optional<Finger> finger;
        Ref<Button> button;
    };

    // A finger is down for a tick at least, however quick the tap: its release, and all that it does after
    // that, waits.
    void ApplyTouches() {
        // The two lists trade places, so that `touches` is empty to collect what must wait for the
        // next tick.
        std::swap(touches, due);
        pressedNow.clear();
        for (const Touch& touch : due) {
            const bool early =
                touch.phase == TouchPhase::Up && std::ranges::count(pressedNow, touch.finger) > 0;
            // Once one event of a finger waits, its later ones wait too, or they would overtake
            // it. Of Down, Up, Down in one tick, the first Down is applied now and the other two
            // are queued.
            if (early || std::ranges::count(touches, touch.finger, &Touch::finger) > 0) {
                touches.push_back(touch);
            } else {
                Apply(touch);
            }
        }
        due.clear();
    }

    // A Down for a finger that is already down releases the old one first, without moving it. A
    // Move or Up for an unknown finger does nothing.
    void Apply(const Touch& touch) {
        if (const auto finger = std::ranges::find(fingers, touch.finger, &Finger::Id);
            finger != fingers.end()) {
            if (touch.phase != TouchPhase::Down) finger->MoveTo(touch.pixel);
            if (touch.phase == TouchPhase::Move) return;
            finger->Release();
            fingers.erase(finger);
        }
        // Checked after the erase above, so a finger that is pressed anew does not block itself.
        if (touch.phase != TouchPhase::Down || (!multiTouch && !fingers.empty())) return;
        pressedNow.push_back(touch.finger);
        fingers.emplace_back(touch.finger, touch.pixel).Press();
    }

    // Lets go and presses again unless the key is still held on the same live button. A new stroke
    // always starts over, and a button that died or was bound anew is let go.
    void Operate(KeyFinger& hand, const KeyState& key, bool pressesAgain) {
        const bool holding = key.held && hand.button && hand.button == key.button && hand.button->Live();
        if (holding && !key.pressed) return;
        if (hand.finger) hand.finger->Release();
        hand = {};
        // With `pressesAgain` a held key keeps trying each tick until its button can be reached.
        // Otherwise only the tick of the stroke counts.
        if (!key.button || !(pressesAgain ? key.held : key.pressed)) return;
        if (const auto pixel = key.button->ReachablePixel()) {
            hand.button = key.button;
            // The place in the array gives the id: -100, -101 and -102.
            hand.finger.emplace(kFirstKeyFinger - int(&hand - keyFingers.data()), *pixel).Press();
        }
    }

    std::array<KeyState, kKeys> keys;
    std::array<KeyFinger, 3> keyFingers;
    WorkList<Touch> due;
    WorkList<Finger> fingers;
    WorkList<int> pressedNow;
};

InputSystem& TheInput() {
    return Engine::The<InputSystem>();
}

}  // namespace

void Input::FeedTouch(int finger, TouchPhase phase, Vec2 pixel) {
    TheInput().touches.push_back({finger, phase, pixel});
}

void Input::FeedKey(Key key, bool down) {
    InputSystem::KeyState& state = TheInput().Of(key);
    // Only a change from up to down is a stroke, so feeding `down` repeatedly adds none.
    state.struck |= down && !state.down;
    state.down = down;
}

bool Input::KeyPressed(Key key) {
    return TheInput().Of(key).pressed;
}

bool Input::KeyHeld(Key key) {
    return TheInput().Of(key).held;
}

void Input::BindKey(Key key, Button& button) {
    TheInput().Of(key).button = button;
}

Button* Input::BoundButton(Key key) {
    return TheInput().Of(key).button.Get();
}

void Input::SetMultiTouch(bool on) {
    TheInput().multiTouch = on;
}

bool Input::MultiTouch() {
    return TheInput().multiTouch;
}
