#include "engine/backend/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace engine {

bool PngFile::Save(const Bitmap& picture, const std::filesystem::path& file, std::string* error) {
    if (picture.empty()) {
        if (error) *error = "there is no picture to write";
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(picture.rgba.data()), picture.width, picture.height, 32,
        picture.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        if (error) *error = SDL_GetError();
        return false;
    }
    bool ok = IMG_SavePNG(surface, file.string().c_str()) == 0;
    if (!ok && error) *error = IMG_GetError();
    SDL_FreeSurface(surface);
    return ok;
}

std::optional<Bitmap> PngFile::Load(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return std::nullopt;
    Bitmap picture(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(&picture.rgba[static_cast<std::size_t>(y) * rgba->w * 4],
                    static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return picture;
}

}  // namespace engine
