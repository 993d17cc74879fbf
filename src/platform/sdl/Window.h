// The game's window: it shows draw lists, letterboxed to the screen's shape at start-up.
#pragma once

#include <span>

#include "engine/render/DrawList.h"
#include "platform/sdl/Textures.h"

class Window {
public:
    /// Throws when there is no display, or none that the game can be drawn on.
    Window(const char* title, Vec2 screenSize);

    /// The size in pixels that a frame should be built for.
    Vec2 FrameSize() const;
    /// From a place in the window, 0 to 1 from its top left, to the pixels of the game's screen.
    Vec2 ToScreen(Vec2 share) const;
    /// In the units of mouse events.
    Vec2 Size() const;
    /// Frames a second.
    int RefreshRate() const;
    bool Minimised() const;

    /// Waits for the display's refresh, where the driver can.
    void Show(const DrawList& frame, int sceneLoadCount);
    void OnDeviceReset();

private:
    void Draw(const DrawList& frame, const DrawBatch& batch, std::span<const Vertex> vertices);
    /// Draws the batch on the scratch texture, and that on the screen.
    void DrawFaded(const DrawList& frame, const DrawBatch& batch, std::span<const Vertex> vertices);
    Vec2 OutputSize() const;
    /// The part of the output that shows the game.
    Rect Letterbox() const;

    Vec2 screenSize;
    SdlSubsystem video;
    SdlPointer<SDL_Window, SDL_DestroyWindow> window;
    SdlPointer<SDL_Renderer, SDL_DestroyRenderer> renderer;
    Textures textures;
    SdlPointer<SDL_Texture, SDL_DestroyTexture> scratch;
    int scratchSide = 0;
    std::vector<Vertex> shifted;  // Onto the scratch texture.
};
