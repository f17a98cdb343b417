#pragma once
// A picture's size as its file's header says it, read before anything is decoded: a page
// whose header claims more than any page may hold is refused before its pixels cost memory,
// and a sheet can check that its sprites lie on their pages. QOI and PNG files are known.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace engine {

struct PictureDimensions {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

class PictureSize {
public:
    // The largest side of a picture the game draws (a page's), in pixels.
    static constexpr std::uint32_t kMaxSide = 16384;

    // The size a QOI or PNG header gives; nothing for other bytes or a header cut short.
    [[nodiscard]] static std::optional<PictureDimensions> FromHeader(
        std::span<const std::uint8_t> bytes);
    // The same, read from the start of `file`; nothing, with why in `error`, when the file
    // cannot be read or is neither.
    [[nodiscard]] static std::optional<PictureDimensions> OfFile(const std::filesystem::path& file,
                                                                 std::string* error);
};

}  // namespace engine
