// The loop of the game in a window: fixed ticks, with frames drawn between them.
#pragma once

#include "engine/Engine.h"
#include "platform/sdl/Mixer.h"
#include "platform/sdl/Window.h"

/// Opens the mixer once the first frame is up, since a sound server may be slow to answer. Returns when the
/// game quits, the window is closed or a stop signal comes.
void RunLoop(Engine& engine, Window& window, Mixer& mixer);
