/*
 * Converts between the engine's bitmaps and PNG files by way of temporary SDL surfaces, each freed
 * before returning.
 */
#include "engine/backend/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/backend/SdlBitmap.h"

namespace engine {

bool PngFile::Save(const Bitmap& picture, const std::filesystem::path& file, std::string* error) {
    if (picture.empty()) {
        if (error) *error = "there is no picture to write";
        return false;
    }
    // The surface borrows the picture's pixels, so freeing it below leaves the picture intact.
    SDL_Surface* surface = SdlBitmap::Wrap(picture);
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
    // Copy accepts the null of a failed load and answers with nothing, so one path covers both
    // unreadable and unconvertible files.
    std::optional<Bitmap> picture = SdlBitmap::Copy(loaded);
    if (loaded) SDL_FreeSurface(loaded);
    return picture;
}

}  // namespace engine
