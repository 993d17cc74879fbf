// Brings an atlas page from its PNG or JPEG file into a texture.
#pragma once

#include "engine/render/Picture.h"
#include "platform/sdl/Sdl.h"

/// Decodes a few rows at a time, so that the page is never in memory twice. Throws `InputError`.
SdlPointer<SDL_Texture, SDL_DestroyTexture> LoadPage(SDL_Renderer& renderer, const AtlasPage& page);
