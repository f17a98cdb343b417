/*
 * Turns a file's bytes into a Bitmap by one of two decoders, chosen by the content and not by the
 * file's extension: QOI data goes to the engine's own, the rest to SDL_image. Only the second way
 * has its claimed size checked here first; when no size can be told from the header, SDL_image
 * decides.
 */
#include "engine/backend/PictureFile.h"

#include <SDL_image.h>

#include <span>
#include <string>

#include "engine/backend/SdlBitmap.h"
#include "engine/platform/AtomicFile.h"
#include "engine/render/PictureSize.h"
#include "engine/render/QoiImage.h"

namespace engine {

std::optional<Bitmap> PictureFile::Read(const std::filesystem::path& file, std::string* error) {
    std::string why;
    std::optional<std::string> bytes = ReadWholeFile(file, &why);
    if (!bytes) {
        if (error) *error = why;
        return std::nullopt;
    }
    // A view of the bytes, not a copy: `bytes` has to outlive it.
    const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes->data()),
                                             bytes->size());
    if (QoiImage::Recognises(data)) return QoiImage::Decode(data, error);
    // A header that claims more than any picture the game draws is refused before the decoder
    // reserves memory for it.
    if (std::optional<PictureDimensions> size = PictureSize::FromHeader(data);
        size && (size->width > PictureSize::kMaxSide || size->height > PictureSize::kMaxSide)) {
        if (error) {
            *error = "a picture of " + std::to_string(size->width) + "x" +
                     std::to_string(size->height) + ", larger than any the game draws";
        }
        return std::nullopt;
    }
    SDL_RWops* source = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    // The 1 has SDL_image close the source itself, also when decoding fails.
    SDL_Surface* loaded = source ? IMG_Load_RW(source, 1) : nullptr;
    std::optional<Bitmap> picture = SdlBitmap::Copy(loaded);
    if (loaded) SDL_FreeSurface(loaded);
    if (!picture && error) *error = IMG_GetError();
    return picture;
}

}  // namespace engine
