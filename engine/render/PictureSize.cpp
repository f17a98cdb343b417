/*
 * Reads a picture's width and height from at most the first 24 bytes of a file, without decoding
 * any pixels. OfFile loads those bytes and FromHeader tells the two formats apart by their leading
 * signature. Sizes are returned as read, so zero or more than kMaxSide reaches the caller.
 */
#include "engine/render/PictureSize.h"

#include <array>
#include <cstring>
#include <fstream>

namespace engine {
namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Each byte is widened before its shift, so a top byte of 0x80 or more never lands in a signed
// int's sign bit.
std::uint32_t BigEndian(const std::uint8_t* at) {
    return (std::uint32_t{at[0]} << 24) | (std::uint32_t{at[1]} << 16) |
           (std::uint32_t{at[2]} << 8) | std::uint32_t{at[3]};
}

}  // namespace

std::optional<PictureDimensions> PictureSize::FromHeader(std::span<const std::uint8_t> bytes) {
    // QOI: "qoif", then width and height.
    if (bytes.size() >= 12 && std::memcmp(bytes.data(), "qoif", 4) == 0) {
        return PictureDimensions{BigEndian(&bytes[4]), BigEndian(&bytes[8])};
    }
    // PNG: the signature, then the IHDR chunk's length and name, then width and height.
    if (bytes.size() >= 24 && std::memcmp(bytes.data(), kPngSignature.data(), 8) == 0 &&
        std::memcmp(&bytes[12], "IHDR", 4) == 0) {
        return PictureDimensions{BigEndian(&bytes[16]), BigEndian(&bytes[20])};
    }
    return std::nullopt;
}

std::optional<PictureDimensions> PictureSize::OfFile(const std::filesystem::path& file,
                                                     std::string* error) {
    // 24 bytes reach the end of a PNG's height; QOI needs only 12.
    std::array<std::uint8_t, 24> header{};
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot be read";
        return std::nullopt;
    }
    in.read(reinterpret_cast<char*>(header.data()), static_cast<std::streamsize>(header.size()));
    const auto got = static_cast<std::size_t>(in.gcount());
    // Only the bytes really read are passed on, so a short file's zero padding is not taken for a
    // size.
    std::optional<PictureDimensions> size = FromHeader(std::span(header.data(), got));
    if (!size && error) *error = "is neither a QOI nor a PNG picture";
    return size;
}

}  // namespace engine
