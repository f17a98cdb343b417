#pragma once
// Pictures between the engine's Bitmap and SDL surfaces.

#include <SDL.h>

#include <optional>

#include "engine/render/Bitmap.h"

namespace engine {

class SdlBitmap {
public:
    // A surface over the bitmap's own pixels (no copy); free it with SDL_FreeSurface before
    // the bitmap goes. Null when SDL refuses.
    [[nodiscard]] static SDL_Surface* Wrap(const Bitmap& bitmap);
    // The surface's pixels copied out; empty when it cannot be converted.
    [[nodiscard]] static std::optional<Bitmap> Copy(SDL_Surface* surface);
};

}  // namespace engine
