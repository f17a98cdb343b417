/*
 * Picks between a device that draws nothing and an SDL software renderer over a 32-bit surface in
 * memory, handing on SDL's reason when the second cannot be made.
 */
#include "engine/backend/HeadlessGraphics.h"

#include <SDL.h>

#include "engine/backend/SdlGraphicsDevice.h"
#include "engine/render/NullGraphicsDevice.h"

namespace engine {

std::shared_ptr<GraphicsDevice> HeadlessGraphics::Create(PixelSize size, bool keepPicture,
                                                         std::string* error) {
    if (!keepPicture) return std::make_shared<NullGraphicsDevice>(size);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        if (error) *error = std::string("cannot draw into memory: ") + SDL_GetError();
        // Either step can fail and end here; the surface exists only if the renderer was what
        // failed.
        if (surface) SDL_FreeSurface(surface);
        return nullptr;
    }
    // The device takes over both and frees them in its Shutdown.
    return std::make_shared<SdlGraphicsDevice>(renderer, surface);
}

}  // namespace engine
