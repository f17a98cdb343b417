// The atlas pages' picture format: every picture comes back exactly as it went in, the bytes
// are the published layout (so that other tools can open a page), and a damaged file is
// refused with its reason instead of being read past its end.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/render/QoiImage.h"

using engine::Bitmap;
using engine::QoiImage;

namespace {

using Bytes = std::vector<std::uint8_t>;

Bitmap Picture(int w, int h, std::uint32_t seed) {
    Bitmap b(w, h);
    std::mt19937 random(seed);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Flat areas, soft gradients, hard edges and changing alpha, as in the art.
            engine::Rgba8 c{static_cast<std::uint8_t>(x < w / 3 ? 40 : x * 3),
                            static_cast<std::uint8_t>(y * 5 + x / 7),
                            static_cast<std::uint8_t>((x + y) % 11 == 0 ? random() : 200),
                            static_cast<std::uint8_t>(y < h / 4 ? 0
                                                      : y % 3   ? 255
                                                                : x)};
            b.Set(x, y, c);
        }
    }
    return b;
}

TEST(QoiImageTest, EveryPictureComesBackExactly) {
    struct Case {
        const char* what;
        Bitmap picture;
    };
    Bitmap runs(200, 3);  // runs far longer than one chunk holds, across rows
    for (int x = 0; x < 200; ++x)
        runs.Set(x, 1, {9, 9, 9, static_cast<std::uint8_t>(x < 150 ? 9 : 255)});
    Bitmap noise(37, 23);
    std::mt19937 random(7);
    for (std::uint8_t& byte : noise.rgba)
        byte = static_cast<std::uint8_t>(random());
    const Case cases[] = {{"a page of art", Picture(300, 170, 1)},
                          {"long runs", runs},
                          {"noise", noise},
                          {"one pixel", Picture(1, 1, 3)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes file = QoiImage::Encode(c.picture.rgba, c.picture.width, c.picture.height);
        std::string error;
        std::optional<Bitmap> back = QoiImage::Decode(file, &error);
        ASSERT_TRUE(back) << error;
        EXPECT_EQ(back->width, c.picture.width);
        EXPECT_EQ(back->height, c.picture.height);
        EXPECT_EQ(back->rgba, c.picture.rgba);
    }
}

TEST(QoiImageTest, TheBytesAreThePublishedLayout) {
    Bitmap b(4, 1);
    b.Set(0, 0, {0, 0, 0, 255});      // the colour before the first: a run of one
    b.Set(1, 0, {1, 0, 255, 255});    // red up by one, blue down by one: a small difference
    b.Set(2, 0, {100, 90, 80, 255});  // far from it: a plain colour
    b.Set(3, 0, {0, 0, 0, 255});      // seen before: from the cache
    const Bytes expected{'q',
                         'o',
                         'i',
                         'f',
                         0,
                         0,
                         0,
                         4,
                         0,
                         0,
                         0,
                         1,
                         4,
                         0,                           // header
                         0xc0,                        // run of 1
                         0x40 | 3 << 4 | 2 << 2 | 1,  // diff +1, 0, -1
                         0xfe,
                         100,
                         90,
                         80,  // rgb
                         static_cast<std::uint8_t>((0 * 3 + 0 * 5 + 0 * 7 + 255 * 11) % 64),
                         0,
                         0,
                         0,
                         0,
                         0,
                         0,
                         0,
                         1};
    EXPECT_EQ(QoiImage::Encode(b.rgba, 4, 1), expected);
}

TEST(QoiImageTest, ADamagedFileIsRefusedWithItsReason) {
    const Bitmap picture = Picture(40, 30, 2);
    const Bytes good = QoiImage::Encode(picture.rgba, 40, 30);
    auto changed = [&](auto change) {
        Bytes bytes = good;
        change(bytes);
        return bytes;
    };
    struct Case {
        const char* what;
        Bytes bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"empty", {}, "not a QOI picture"},
        {"a PNG", changed([](Bytes& b) { b[0] = 0x89; }), "not a QOI picture"},
        {"no end mark", Bytes(good.begin(), good.end() - 3), "no end mark"},
        {"cut in the middle",
         changed([&](Bytes& b) { b.erase(b.begin() + 20, b.begin() + good.size() / 2); }),
         "run out"},
        {"a size of nothing", changed([](Bytes& b) { b[7] = 0, b[6] = 0, b[5] = 0, b[4] = 0; }),
         "size"},
        {"huge, with a few bytes", changed([](Bytes& b) {
             b.resize(60);
             b[6] = 0x40, b[7] = 0, b[10] = 0x40, b[11] = 0;  // 16384 x 16384
             b.insert(b.end(), {0, 0, 0, 0, 0, 0, 0, 1});
         }),
         "run out"},
        {"five channels", changed([](Bytes& b) { b[12] = 5; }), "channels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(QoiImage::Decode(c.bytes, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

}  // namespace
