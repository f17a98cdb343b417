/*
 * Converts between RGBA pixels and QOI bytes. Encode and ReadChunks walk the pixels in the same
 * order, each keeping a previous pixel and a 64-entry table of colours seen, and a chunk only has
 * meaning against that state. A change to how one side updates it must therefore be matched on the
 * other. Decode checks the size, header and end mark before it allocates the bitmap, then lets
 * ReadChunks fill it.
 */
#include "engine/render/QoiImage.h"

#include <array>
#include <cstring>

namespace engine {
namespace {

constexpr std::size_t kHeaderSize = 14;
constexpr std::array<std::uint8_t, 8> kEndMark{0, 0, 0, 0, 0, 0, 0, 1};
constexpr std::uint8_t kOpIndex = 0x00;  // 00xxxxxx: a colour from the cache
constexpr std::uint8_t kOpDiff = 0x40;   // 01rrggbb: each channel moved by -2..1
constexpr std::uint8_t kOpLuma = 0x80;   // 10gggggg rrrrbbbb: green by -32..31, the others near it
constexpr std::uint8_t kOpRun = 0xc0;    // 11xxxxxx: the last colour 1..62 times more
constexpr std::uint8_t kOpRgb = 0xfe;
constexpr std::uint8_t kOpRgba = 0xff;
constexpr std::uint8_t kMask = 0xc0;
// A run is stored as its length minus one, so 62 gives 0xfd. Lengths of 63 and 64 would give 0xfe
// and 0xff, which are kOpRgb and kOpRgba.
constexpr int kMaxRun = 62;

// ReadChunks copies this struct straight into the bitmap, so it must stay four bytes in r, g, b, a
// order.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;

    bool operator==(const Pixel&) const = default;
    // The pixel's place in the colour table, which is never stored in the file: both sides compute
    // it. For (10, 20, 30, 255) the sum is 3145, which gives slot 9.
    [[nodiscard]] std::size_t Slot() const { return (r * 3 + g * 5 + b * 7 + a * 11) % 64; }
};

template <class... Byte>
void Put(std::vector<std::uint8_t>& out, Byte... bytes) {
    (out.push_back(static_cast<std::uint8_t>(bytes)), ...);
}

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(v >> shift));
}

std::uint32_t BigEndian(const std::uint8_t* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 |
           std::uint32_t{p[3]};
}

// A null `error` drops the reason.
bool Fail(std::string* error, const char* why) {
    if (error) *error = why;
    return false;
}

// Reads the chunks into `out` (width * height pixels); false when the data runs out first.
bool ReadChunks(std::span<const std::uint8_t> data, std::span<std::uint8_t> out) {
    std::array<Pixel, 64> seen{};
    Pixel px;
    std::size_t at = 0;
    const std::size_t end = data.size();
    // The picture's size decides when reading stops, not the end of the data.
    const std::size_t pixels = out.size() / 4;
    for (std::size_t i = 0; i < pixels;) {
        if (at >= end) return false;
        const std::uint8_t op = data[at++];
        std::size_t repeat = 1;
        // The two full-byte codes are tested before the masked ones, since their top bits also
        // match kOpRun.
        if (op == kOpRgb) {
            if (end - at < 3) return false;
            px.r = data[at];
            px.g = data[at + 1];
            px.b = data[at + 2];
            at += 3;
        } else if (op == kOpRgba) {
            if (end - at < 4) return false;
            px = {data[at], data[at + 1], data[at + 2], data[at + 3]};
            at += 4;
        } else if ((op & kMask) == kOpIndex) {
            // The top two bits are zero here, so `op` itself is an index from 0 to 63.
            px = seen[op];
        } else if ((op & kMask) == kOpDiff) {
            // The cast wraps modulo 256, undoing the wrapped differences of Encode: 255 moved by 1
            // becomes 0.
            px.r = static_cast<std::uint8_t>(px.r + ((op >> 4) & 3) - 2);
            px.g = static_cast<std::uint8_t>(px.g + ((op >> 2) & 3) - 2);
            px.b = static_cast<std::uint8_t>(px.b + (op & 3) - 2);
        } else if ((op & kMask) == kOpLuma) {
            if (at >= end) return false;
            const std::uint8_t next = data[at++];
            const int green = (op & 0x3f) - 32;
            // Red and blue are stored relative to green's change. Bytes 0xAA 0xA3 give green +10,
            // red 10 - 8 + 10 = +12 and blue 10 - 8 + 3 = +5.
            px.r = static_cast<std::uint8_t>(px.r + green - 8 + ((next >> 4) & 0x0f));
            px.g = static_cast<std::uint8_t>(px.g + green);
            px.b = static_cast<std::uint8_t>(px.b + green - 8 + (next & 0x0f));
        } else {
            repeat = static_cast<std::size_t>((op & 0x3f) + 1);
            // A run longer than the pixels left is refused, which keeps the copy below inside
            // `out`.
            if (repeat > pixels - i) return false;
        }
        seen[px.Slot()] = px;
        for (std::size_t k = 0; k < repeat; ++k, ++i)
            std::memcpy(&out[i * 4], &px, 4);
    }
    return true;
}

}  // namespace

std::vector<std::uint8_t> QoiImage::Encode(std::span<const std::uint8_t> rgba, int width,
                                           int height) {
    std::vector<std::uint8_t> out;
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // A guess of one byte per pixel; the vector grows if the chunks need more.
    out.reserve(kHeaderSize + pixels + kEndMark.size());
    Put(out, 'q', 'o', 'i', 'f');
    PutBigEndian(out, static_cast<std::uint32_t>(width));
    PutBigEndian(out, static_cast<std::uint32_t>(height));
    out.push_back(4);  // red, green, blue and alpha
    out.push_back(0);  // colours in sRGB, alpha linear
    std::array<Pixel, 64> seen{};
    Pixel previous;
    int run = 0;
    for (std::size_t i = 0; i < pixels; ++i) {
        const Pixel px{rgba[i * 4], rgba[i * 4 + 1], rgba[i * 4 + 2], rgba[i * 4 + 3]};
        if (px == previous) {
            // A run is written when it is full or when the picture ends, as no later pixel would
            // flush it.
            if (++run == kMaxRun || i + 1 == pixels) {
                out.push_back(static_cast<std::uint8_t>(kOpRun | (run - 1)));
                run = 0;
            }
            continue;
        }
        // The pending run must go out before this pixel's chunk, because it repeats the colour
        // before it.
        if (run > 0) {
            out.push_back(static_cast<std::uint8_t>(kOpRun | (run - 1)));
            run = 0;
        }
        const std::size_t slot = px.Slot();
        if (seen[slot] == px) {
            out.push_back(static_cast<std::uint8_t>(kOpIndex | slot));
        } else {
            seen[slot] = px;
            // The shorter chunks carry no alpha and leave the reader's as it was, so a changed
            // alpha needs all four channels.
            if (px.a != previous.a) {
                Put(out, kOpRgba, px.r, px.g, px.b, px.a);
            } else {
                // Differences wrap to -128..127, so going from 255 to 0 counts as +1 and still
                // fits a small chunk.
                const int dr = static_cast<std::int8_t>(px.r - previous.r);
                const int dg = static_cast<std::int8_t>(px.g - previous.g);
                const int db = static_cast<std::int8_t>(px.b - previous.b);
                const int drg = dr - dg, dbg = db - dg;
                if (dr >= -2 && dr <= 1 && dg >= -2 && dg <= 1 && db >= -2 && db <= 1) {
                    // Each difference is stored with 2 added: +1, 0, -2 become 3, 2, 0, giving the
                    // byte 0x78.
                    out.push_back(static_cast<std::uint8_t>(kOpDiff | (dr + 2) << 4 |
                                                            (dg + 2) << 2 | (db + 2)));
                } else if (dg >= -32 && dg <= 31 && drg >= -8 && drg <= 7 && dbg >= -8 &&
                           dbg <= 7) {
                    out.push_back(static_cast<std::uint8_t>(kOpLuma | (dg + 32)));
                    out.push_back(static_cast<std::uint8_t>((drg + 8) << 4 | (dbg + 8)));
                } else {
                    Put(out, kOpRgb, px.r, px.g, px.b);
                }
            }
        }
        previous = px;
    }
    for (std::uint8_t byte : kEndMark)
        out.push_back(byte);
    return out;
}

bool QoiImage::Recognises(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 4 && std::memcmp(bytes.data(), "qoif", 4) == 0;
}

std::optional<Bitmap> QoiImage::Decode(std::span<const std::uint8_t> bytes, std::string* error) {
    // This length check comes first because the fixed header reads and the subtraction for
    // `chunks` rely on it.
    if (bytes.size() < kHeaderSize + kEndMark.size() || !Recognises(bytes)) {
        Fail(error, "not a QOI picture");
        return std::nullopt;
    }
    const std::uint32_t width = BigEndian(&bytes[4]);
    const std::uint32_t height = BigEndian(&bytes[8]);
    // The count is only validated; the bitmap gets four bytes a pixel either way.
    const std::uint8_t channels = bytes[12];
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) {
        Fail(error, "a QOI picture of a size no page has");
        return std::nullopt;
    }
    if (channels != 3 && channels != 4) {
        Fail(error, "a QOI picture with neither 3 nor 4 channels");
        return std::nullopt;
    }
    // The end mark is left out, since its zero bytes would otherwise read as table lookups.
    const std::span<const std::uint8_t> chunks =
        bytes.subspan(kHeaderSize, bytes.size() - kHeaderSize - kEndMark.size());
    if (std::memcmp(&bytes[bytes.size() - kEndMark.size()], kEndMark.data(), kEndMark.size()) !=
        0) {
        Fail(error, "a QOI picture cut short (no end mark)");
        return std::nullopt;
    }
    // No chunk stands for more than a run's worth of pixels: a short file that announces a
    // large picture is refused before the memory for it is taken.
    const std::size_t pixels = std::size_t{width} * height;
    // Ten chunk bytes can cover at most 620 pixels, so a 100 x 100 picture with only those is
    // refused here.
    if (chunks.size() * kMaxRun < pixels) {
        Fail(error, "a QOI picture whose pixels run out before its end");
        return std::nullopt;
    }
    Bitmap picture(static_cast<int>(width), static_cast<int>(height));
    // Passing the estimate above is not enough, as chunks may cover far fewer pixels; a
    // half-filled bitmap is dropped.
    if (!ReadChunks(chunks, picture.rgba)) {
        Fail(error, "a QOI picture whose pixels run out before its end");
        return std::nullopt;
    }
    return picture;
}

}  // namespace engine
