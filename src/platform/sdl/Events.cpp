/*
 * Drains SDL's event queue and turns it into touches and keys for Input, and into quit and pause
 * requests for the engine. Keys, mouse and fingers each go through a little remembered state,
 * which drops repeats and strays. Touch positions are first made shares of the window, and the
 * window converts those to screen units.
 */
#include "platform/sdl/Events.h"

#include "engine/Engine.h"

namespace {

struct Binding {
    SDL_Scancode code;  // By place on the keyboard, so that A and D are neighbours in every layout.
    Key key;
};

constexpr Binding kBindings[] = {
    {SDL_SCANCODE_LEFT, Key::Left},   {SDL_SCANCODE_A, Key::Left},       {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_D, Key::Right},     {SDL_SCANCODE_SPACE, Key::Jump},   {SDL_SCANCODE_X, Key::Attack},
    {SDL_SCANCODE_ESCAPE, Key::Back}, {SDL_SCANCODE_AC_BACK, Key::Back},
};

}  // namespace

void Events::Poll() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: Engine::Current().Quit(); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: OnKey(event.key); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // SDL reports a finger as a mouse too, and on a phone the mouse as a finger.
                if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) break;
                mouseDown = event.button.state == SDL_PRESSED;
                OnMouse(mouseDown ? TouchPhase::Down : TouchPhase::Up, event.button.x, event.button.y);
                break;
            case SDL_MOUSEMOTION:
                // Moves count only while the left button is down, so hovering feeds nothing.
                if (mouseDown && event.motion.which != SDL_TOUCH_MOUSEID)
                    OnMouse(TouchPhase::Move, event.motion.x, event.motion.y);
                break;
            case SDL_FINGERDOWN: OnFinger(TouchPhase::Down, event.tfinger); break;
            case SDL_FINGERMOTION: OnFinger(TouchPhase::Move, event.tfinger); break;
            case SDL_FINGERUP: OnFinger(TouchPhase::Up, event.tfinger); break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetInBackground(true);
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetInBackground(false);
                break;
            case SDL_RENDER_DEVICE_RESET: window.OnDeviceReset(); break;
            default: break;
        }
    }
}

// Feeds Input only when the control as a whole flips. With the left arrow held, pressing A changes
// nothing, and neither does letting go of the arrow until A is up too. Key repeats find their code
// already held and are dropped the same way.
void Events::OnKey(const SDL_KeyboardEvent& event) {
    const auto* binding = std::ranges::find(kBindings, event.keysym.scancode, &Binding::code);
    if (binding == std::end(kBindings)) return;
    // Two keys may stand for one control; it is let go with the last of them.
    const auto controlHeld = [&] {
        return std::ranges::any_of(
            kBindings, [&](const Binding& other) { return other.key == binding->key && held[other.code]; });
    };
    const bool before = controlHeld();
    held[binding->code] = event.state == SDL_PRESSED;
    if (controlHeld() != before) Input::FeedKey(binding->key, !before);
}

// The mouse is reported in window units, not output pixels, so x = 200 in a window 800 wide
// becomes 0.25.
void Events::OnMouse(TouchPhase phase, int x, int y) {
    const Vec2 size = window.Size();
    Input::FeedTouch(Input::kMouseFinger, phase, window.ToScreen({float(x) / size.x, float(y) / size.y}));
}

void Events::OnFinger(TouchPhase phase, const SDL_TouchFingerEvent& event) {
    // A laptop's touchpad reports fingers too, but they are not on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
    if (event.touchId == SDL_MOUSE_TOUCHID) return;
    const std::optional name = std::pair(event.touchId, event.fingerId);
    auto* finger = std::ranges::find(fingers, name);
    // Only a touch that begins may take a free place. An eleventh finger finds none, and its moves
    // and its lifting are then ignored as well.
    if (finger == fingers.end() && phase == TouchPhase::Down) {
        finger = std::ranges::find_if(fingers, [](const auto& place) { return !place; });
    }
    if (finger == fingers.end()) return;
    *finger = phase == TouchPhase::Up ? std::nullopt : name;
    // The place is already empty after an Up, but its index still names the finger that was
    // lifted.
    Input::FeedTouch(int(finger - fingers.begin()), phase, window.ToScreen({event.x, event.y}));
}

void Events::SetInBackground(bool on) {
    if (std::exchange(inBackground, on) != on) Engine::Current().SetPaused(on);
}
