// Large turned triangles reach SDL's software renderer in pieces that it can take: the pieces
// cover the triangle exactly, carry its colours and texture coordinates, and leave every
// other triangle, and its shared vertices, as it was. A headless picture of a large turned
// picture from far into a large texture is drawn, not a crash.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TriangleSplit.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::TriangleSplit;
using engine::Vec2;
using engine::Vertex;

Vertex At(float x, float y, float u, float v, std::uint8_t red = 255) {
    return {{x, y}, {red, 255, 255, 255}, {u, v}};
}

double TwiceArea(const Vertex& a, const Vertex& b, const Vertex& c) {
    const Vec2 ab = b.position - a.position, ac = c.position - a.position;
    return std::abs(static_cast<double>(ab.x) * ac.y - static_cast<double>(ab.y) * ac.x);
}

TEST(TriangleSplit, UprightAndSmallTrianglesAreLeftAsTheyAre) {
    struct Case {
        const char* what;
        std::vector<Vertex> vertices;
    };
    const Case cases[] = {
        {"a screen-wide upright rectangle far into its texture",
         {At(0, 0, 0.9f, 0.9f), At(1920, 0, 1, 0.9f), At(1920, 1080, 1, 1), At(0, 1080, 0.9f, 1)}},
        {"a small turned square far into its texture",
         {At(100, 0, 0.9f, 0.9f), At(200, 100, 1, 0.9f), At(100, 200, 1, 1), At(0, 100, 0.9f, 1)}},
        {"a large turned square at its texture's corner",
         {At(500, 0, 0, 0), At(1000, 500, 0.01f, 0), At(500, 1000, 0.01f, 0.01f),
          At(0, 500, 0, 0.01f)}},
    };
    const std::vector<int> indices{0, 1, 2, 0, 2, 3};
    for (const Case& c : cases) {
        std::vector<Vertex> outVertices;
        std::vector<int> outIndices;
        EXPECT_FALSE(TriangleSplit::Split(c.vertices, indices, 4096, 2048, outVertices, outIndices))
            << c.what;
    }
}

TEST(TriangleSplit, ALargeTurnedTriangleComesInPiecesThatCoverItAndTheRestStaysWhole) {
    // A turned square a thousand pixels across, from the far side of a 4096-pixel texture,
    // and an upright rectangle beside it.
    const std::vector<Vertex> vertices{
        At(700, 0, 0.9f, 0.0f, 0), At(1400, 700, 1.0f, 0.0f), At(700, 1400, 1.0f, 0.1f),
        At(0, 700, 0.9f, 0.1f, 0), At(1500, 0, 0.5f, 0.5f),   At(1900, 0, 0.6f, 0.5f),
        At(1900, 400, 0.6f, 0.6f), At(1500, 400, 0.5f, 0.6f),
    };
    const std::vector<int> indices{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
    std::vector<Vertex> out;
    std::vector<int> outIndices;
    ASSERT_TRUE(TriangleSplit::Split(vertices, indices, 4096, 2048, out, outIndices));

    // The rectangle keeps its own four vertices, shared by its two triangles.
    ASSERT_GE(out.size(), vertices.size());
    EXPECT_EQ(std::vector<int>(outIndices.end() - 6, outIndices.end()),
              (std::vector<int>{4, 5, 6, 4, 6, 7}));
    double covered = 0.0;
    bool halfway = false;
    for (std::size_t i = 0; i + 6 < outIndices.size(); i += 3) {
        const Vertex &a = out[outIndices[i]], &b = out[outIndices[i + 1]],
                     &c = out[outIndices[i + 2]];
        covered += TwiceArea(a, b, c);
        double farthest = 0.0;
        for (const Vertex* v : {&a, &b, &c})
            farthest = std::max({farthest, v->uv.x * 4096.0, v->uv.y * 2048.0});
        EXPECT_LE((farthest + 1.0) * 4.0 * TwiceArea(a, b, c), TriangleSplit::kLargestProduct);
        // A corner halfway along a side sits halfway in colour and texture.
        for (const Vertex* v : {&a, &b, &c}) {
            if (v->position == Vec2{1050, 350}) {
                halfway = true;
                EXPECT_FLOAT_EQ(v->uv.x, 0.95f);
                EXPECT_FLOAT_EQ(v->uv.y, 0.0f);
                EXPECT_EQ(v->color.r, 128);
            }
        }
    }
    EXPECT_TRUE(halfway);
    EXPECT_NEAR(covered, 2.0 * (1400.0 * 1400.0 / 2.0), 1.0) << "twice the square's area";
}

TEST(TriangleSplit, AHeadlessPictureOfALargeTurnedImageFromFarIntoItsTextureIsDrawn) {
    testing_support::TestWorld::Options options;
    options.keepPicture = true;
    options.screen = {1920, 1080};
    testing_support::TestWorld world(options);
    engine::GameObject& canvas = engine::CreateGameObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::RenderSystem::Current()->CaptureWhen([] { return true; });
    engine::Bitmap pixels(4096, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 3968; x < 4032; ++x)
            pixels.Set(x, y, engine::Rgba8{255, 255, 255, 255});
    }
    auto far = std::make_shared<engine::Sprite>("far", engine::Texture::FromPixels(pixels),
                                                engine::Rect{3968, 0, 64, 64}, Vec2{32, 32});
    engine::GameObject& turned = engine::CreateGameObject("turned", &canvas.transform());
    turned.transform().SetLocalRotation(30.0f);
    auto& image = turned.AddComponent<engine::Image>(far);
    image.SetSize({1000, 1000});
    world.Step();
    const engine::Bitmap& frame = *engine::RenderSystem::Current()->capture();
    EXPECT_EQ(frame.At(960, 540).r, 255) << "the middle of the turned picture";
    EXPECT_EQ(frame.At(20, 20).r, 0) << "a corner of the screen it does not reach";
}

}  // namespace
