#pragma once
// Pictures to and from PNG files: screenshots out, test pictures back in.

#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/Bitmap.h"

namespace engine {

class PngFile {
public:
    // False, with the reason in `error`, when the file cannot be written.
    static bool Save(const Bitmap& picture, const std::filesystem::path& file, std::string* error);
    [[nodiscard]] static std::optional<Bitmap> Load(const std::filesystem::path& file);
};

}  // namespace engine
