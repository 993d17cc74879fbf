// Passes the window's fingers, mouse, keys and focus on to the engine.
#pragma once

#include <array>
#include <optional>

#include "engine/input/Input.h"
#include "platform/sdl/Window.h"

class Events {
public:
    explicit Events(Window& window) : window(window) {}

    /// Takes everything that has happened since the last call.
    void Poll();
    /// The player is in another window.
    bool InBackground() const { return inBackground; }

private:
    static constexpr int kMostFingers = 10;

    void OnKey(const SDL_KeyboardEvent& event);
    void OnMouse(TouchPhase phase, int x, int y);
    void OnFinger(TouchPhase phase, const SDL_TouchFingerEvent& event);
    void SetInBackground(bool on);

    Window& window;
    /// SDL's finger names are 64 bits to a device; the game's are places in this list.
    std::array<std::optional<std::pair<SDL_TouchID, SDL_FingerID>>, kMostFingers> fingers;
    std::array<bool, SDL_NUM_SCANCODES> held{};
    bool mouseDown = false, inBackground = false;
};
