#pragma once
// Reads a picture file into memory, on whatever thread asks: an atlas page (QOI, with the
// engine's own reader) or any PNG (a test's picture, a page of the web build's). The drawing
// device puts the result on the screen's memory; nothing here touches the renderer.

#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/Bitmap.h"

namespace engine {

class PictureFile {
public:
    // Empty, with the reason in `error`, when the file is missing or not a picture.
    [[nodiscard]] static std::optional<Bitmap> Read(const std::filesystem::path& file,
                                                    std::string* error);
};

}  // namespace engine
