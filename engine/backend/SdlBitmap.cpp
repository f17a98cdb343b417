/*
 * Bridges Bitmap and SDL surfaces in both directions, borrowing pixels one way and copying them
 * the other.
 */
#include "engine/backend/SdlBitmap.h"

#include <cstring>

namespace engine {

SDL_Surface* SdlBitmap::Wrap(const Bitmap& bitmap) {
    // SDL wants a writable pointer even for reading, hence the cast. Rows are packed: a width of 3
    // makes 12 bytes each.
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.rgba.data()),
                                              bitmap.width, bitmap.height, 32, bitmap.width * 4,
                                              SDL_PIXELFORMAT_RGBA32);
}

std::optional<Bitmap> SdlBitmap::Copy(SDL_Surface* surface) {
    if (!surface) return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return std::nullopt;
    Bitmap bitmap(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Copied row by row because a surface's pitch may be larger than width * 4, while the
        // bitmap has no padding.
        std::memcpy(&bitmap.rgba[static_cast<std::size_t>(y) * rgba->w * 4],
                    static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return bitmap;
}

}  // namespace engine
