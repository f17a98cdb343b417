// A large see-through sprite that comes in pieces (the bands of it that show something, each
// with a margin of its own empty pixels) draws exactly the pixels the whole sprite draws, in
// the world and in the user interface, and a sheet that places a piece outside its sprite is
// refused. Frames are drawn at the reference size, one sprite pixel to one screen pixel, as
// the battle draws its foreground.

#include <gtest/gtest.h>

#include <string>

#include "engine/backend/PngFile.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/engine/TestAssets.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Bitmap;
using engine::Rgba8;
using testing_support::TestAssets;
using testing_support::TestWorld;

TestWorld::Options AtTheReferenceSize() {
    TestWorld::Options options;
    options.keepPicture = true;
    options.screen = {1920, 1080};
    return options;
}

// A 216 x 162 sprite: a strip of grass along its bottom, a soft branch in its top right corner.
// The page holds it whole at (2, 2) and, to its right, the same two bands as pieces.
constexpr int kW = 216, kH = 162;

Rgba8 Pixel(int x, int y) {
    if (y >= 140) return {static_cast<std::uint8_t>(40 + x % 50), 130, 40, 255};
    if (x >= 170 && x < 200 && y >= 6 && y < 30)
        return {90, 60, static_cast<std::uint8_t>(100 + y),
                static_cast<std::uint8_t>(60 + 4 * x % 190)};
    return {0, 0, 0, 0};
}

struct SpritePiecesTest : ::testing::Test {
    TestWorld world{AtTheReferenceSize()};
    TestAssets assets{{{"unused", 4, 4, {1, 2, 3, 255}}}};

    SpritePiecesTest() {
        Bitmap page(2 + kW + 4 + kW + 2, 2 + kH + 2);
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x)
                page.Set(2 + x, 2 + y, Pixel(x, y));
        }
        // The pieces, margins included: [168, 4, 34, 28] and [0, 138, 216, 24].
        auto copy = [&](int x, int y, int w, int h, int px, int py) {
            for (int dy = 0; dy < h; ++dy) {
                for (int dx = 0; dx < w; ++dx)
                    page.Set(px + dx, py + dy, Pixel(x + dx, y + dy));
            }
        };
        const int right = 2 + kW + 4;
        copy(168, 4, 34, 28, right, 2);
        copy(0, 138, 216, 24, right, 40);
        std::string error;
        EXPECT_TRUE(engine::PngFile::Save(page, assets.folder() / "atlases" / "p_0.png", &error))
            << error;
        const std::string size = std::to_string(kW) + ", \"h\": " + std::to_string(kH);
        assets.Write("atlases/p.json",
                     R"({"pages": ["p_0.png"], "sprites": {
            "p/whole": {"page": 0, "x": 2, "y": 2, "w": )" +
                         size + R"(},
            "p/pieces": {"page": 0, "x": 0, "y": 0, "w": )" +
                         size + R"(, "pieces": [
                [)" + std::to_string(right) +
                         R"(, 2, 168, 4, 34, 28],
                [)" + std::to_string(right) +
                         R"(, 40, 0, 138, 216, 24]]}}})");
        engine::CreateGameObject("Main Camera").AddComponent<engine::Camera>();
        engine::RenderSystem::Current()->CaptureWhen([] { return true; });
    }

    Bitmap InTheWorld(const char* sprite, bool flip) {
        engine::GameObject& go = engine::CreateGameObject(sprite);
        go.transform().SetLocalPosition({-2.0f, 1.0f, 0.0f});
        auto& renderer = go.AddComponent<engine::SpriteRenderer>(
            engine::Resources::Load<engine::Sprite>(std::string("p/") + sprite));
        renderer.SetFlipX(flip);
        world.Step();
        Bitmap frame = *engine::RenderSystem::Current()->capture();
        engine::Destroy(&go);
        world.Step();
        return frame;
    }
    Bitmap OnTheCanvas(const char* sprite) {
        engine::GameObject& canvas = engine::CreateGameObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::GameObject& go = engine::CreateGameObject(sprite, &canvas.transform());
        go.transform().SetLocalPosition({300.0f, -100.0f, 0.0f});
        go.AddComponent<engine::Image>(
            engine::Resources::Load<engine::Sprite>(std::string("p/") + sprite));
        world.Step();
        Bitmap frame = *engine::RenderSystem::Current()->capture();
        engine::Destroy(&canvas);
        world.Step();
        return frame;
    }
};

TEST_F(SpritePiecesTest, APieceBySpriteDrawsThePixelsOfTheWhole) {
    for (bool flip : {false, true}) {
        SCOPED_TRACE(flip ? "flipped" : "as drawn");
        Bitmap whole = InTheWorld("whole", flip);
        Bitmap pieces = InTheWorld("pieces", flip);
        EXPECT_EQ(pieces.rgba, whole.rgba);
    }
    Bitmap whole = OnTheCanvas("whole");
    EXPECT_EQ(OnTheCanvas("pieces").rgba, whole.rgba);
    int lit = 0;
    for (std::size_t i = 3; i < whole.rgba.size(); i += 4)
        lit += whole.rgba[i - 2] == 130;
    EXPECT_GT(lit, kW * 10) << "the grass is on the screen";
}

TEST_F(SpritePiecesTest, APieceOutsideItsSpriteIsRefused) {
    std::string error;
    auto atlas = engine::SpriteAtlas::Parse(
        R"({"pages": ["p_0.png"], "sprites": {"p/a": {"page": 0, "x": 0, "y": 0, "w": 10, "h": 10,
            "pieces": [[0, 0, 5, 5, 6, 2]]}}})",
        assets.folder() / "atlases", "p.json", &error);
    EXPECT_EQ(atlas, nullptr);
    EXPECT_NE(error.find("sprite \"p/a\": \"pieces\": a piece lies outside the sprite"),
              std::string::npos)
        << error;
}

}  // namespace
