#pragma once
// Pictures in the QOI format ("Quite OK Image": a 14-byte header, then runs, a 64-colour
// cache, small differences and plain colours, and an 8-byte end mark). The atlas pages are
// stored so: a page decodes about ten times faster than from a PNG, with every pixel kept,
// so the first frames of a screen wait on the disk far less. The format is simple enough to
// read with every step checked: a damaged file is refused with its reason, never read past.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"

namespace engine {

class QoiImage {
public:
    // The largest picture a file may announce: an atlas page is at most 4096 on a side.
    static constexpr std::uint32_t kMaxSide = 16384;

    // `rgba`: width * height pixels, four bytes each, rows from the top.
    [[nodiscard]] static std::vector<std::uint8_t> Encode(std::span<const std::uint8_t> rgba,
                                                          int width, int height);
    // Empty, with the reason in `error`, when the bytes are not a whole QOI picture.
    [[nodiscard]] static std::optional<Bitmap> Decode(std::span<const std::uint8_t> bytes,
                                                      std::string* error);
    // Whether the bytes start like a QOI file.
    [[nodiscard]] static bool Recognises(std::span<const std::uint8_t> bytes);
};

}  // namespace engine
