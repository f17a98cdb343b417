// What the user interface puts on the screen: filled images, text, clipping and the bars.
// Frames are drawn into memory at 384 x 216 (a fifth of the reference) and read back.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::FillMethod;
using engine::FillOrigin;
using engine::GameObject;
using engine::Vec2;
using testing_support::TestWorld;

TestWorld::Options Pictured(int w, int h) {
    TestWorld::Options options;
    // Without a kept picture there would be nothing for the tests to read back through capture().
    options.keepPicture = true;
    options.screen = {w, h};
    return options;
}

struct UiDrawTest : ::testing::Test {
    // Must stay ahead of the canvas, whose initializer already creates an object and uses the
    // current render system.
    TestWorld world{Pictured(384, 216)};
    GameObject& canvas = MakeCanvas();

    static GameObject& MakeCanvas() {
        GameObject& go = engine::CreateGameObject("Canvas");
        go.AddComponent<engine::Canvas>();
        // The condition is always true, so a frame is captured at whichever step a test looks at.
        engine::RenderSystem::Current()->CaptureWhen([] { return true; });
        return go;
    }
    // The position is local to the given parent, or to the canvas when none is given. No sprite is
    // set, so the image shows as a plain block of its colour.
    engine::Image& Square(Vec2 at, Vec2 size, engine::Color color,
                          engine::Transform* parent = nullptr) {
        GameObject& go = engine::CreateGameObject("Image", parent ? parent : &canvas.transform());
        go.transform().SetLocalPosition({at.x, at.y, 0});
        auto& image = go.AddComponent<engine::Image>();
        image.SetSize(size);
        image.SetColor(color);
        return image;
    }
    const engine::Bitmap& Frame() {
        // Steps the world first, so changes made since the last call are in the picture. Call it
        // again after each change rather than reading an earlier frame.
        world.Step();
        return *engine::RenderSystem::Current()->capture();
    }
    // Whether the pixel at a canvas point (reference pixels) is lit.
    bool Lit(const engine::Bitmap& frame, Vec2 canvasPoint) {
        // The canvas origin is the middle of the picture and its y points up, while picture rows
        // count down. With 384 / 1920 = 0.2 pixels per unit, (-125, 125) lands on column 167, row
        // 83.
        int x = static_cast<int>(192 + canvasPoint.x * 0.2f);
        int y = static_cast<int>(108 - canvasPoint.y * 0.2f);
        return frame.At(x, y).r > 128;
    }
};

TEST_F(UiDrawTest, AFilledImageShowsItsShare) {
    struct Case {
        const char* what;
        FillMethod method;
        FillOrigin origin;
        float amount;
        bool topLeft, topRight, bottomLeft, bottomRight;
    };
    // The four flags are the expected state of the top left, top right, bottom left and bottom
    // right quarters. Radial fills run clockwise here, so three quarter turns from the top leave
    // just the top left dark.
    const Case cases[] = {
        {"half from the left", FillMethod::Horizontal, FillOrigin::Left, 0.5f, 1, 0, 1, 0},
        {"half from the right", FillMethod::Horizontal, FillOrigin::Right, 0.5f, 0, 1, 0, 1},
        {"a quarter from the bottom", FillMethod::Vertical, FillOrigin::Bottom, 0.25f, 0, 0, 1, 1},
        {"half from the top", FillMethod::Vertical, FillOrigin::Top, 0.5f, 1, 1, 0, 0},
        {"a quarter turn from the top", FillMethod::Radial360, FillOrigin::Top, 0.25f, 0, 1, 0, 0},
        {"three quarter turns", FillMethod::Radial360, FillOrigin::Top, 0.75f, 0, 1, 1, 1},
        {"nothing", FillMethod::Radial360, FillOrigin::Top, 0.0f, 0, 0, 0, 0},
    };
    // Covers columns 142 to 241 and rows 58 to 157, and the sample points sit in the middle of
    // each quarter. For the quarter filled from the bottom, y = -125 maps to row 133, the first
    // row that is lit, so that case has no slack.
    engine::Image& image = Square({0, 0}, {500, 500}, engine::Color::White());
    image.SetType(engine::ImageType::Filled);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        image.SetFillAmount(c.amount);
        const engine::Bitmap& f = Frame();
        EXPECT_EQ(Lit(f, {-125, 125}), c.topLeft);
        EXPECT_EQ(Lit(f, {125, 125}), c.topRight);
        EXPECT_EQ(Lit(f, {-125, -125}), c.bottomLeft);
        EXPECT_EQ(Lit(f, {125, -125}), c.bottomRight);
    }
    // The radial method and top origin carry over from the last case, so a quarter turn the other
    // way lights the top left instead of the top right.
    image.SetFillClockwise(false);
    image.SetFillAmount(0.25f);
    const engine::Bitmap& f = Frame();
    EXPECT_TRUE(Lit(f, {-125, 125}));
    EXPECT_FALSE(Lit(f, {125, 125}));
}

// A 60 x 60 board: a 20-pixel red frame round a white middle, stretched to 1000 x 500, with
// its border set in code or marked by the artist as the sprite's "slice" point.
struct SlicedBoardTest : UiDrawTest, ::testing::WithParamInterface<bool> {};

TEST_P(SlicedBoardTest, ASlicedImageKeepsItsBorderAndStretchesItsMiddle) {
    const bool markedInTheArt = GetParam();
    // The texture is four columns wider than the board, which starts at x = 2, so the sprite's
    // rectangle is not the whole texture and its offset matters.
    engine::Bitmap pixels(64, 60);
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 60; ++x) {
            bool frame = x < 20 || x >= 40 || y < 20 || y >= 40;
            pixels.Set(x + 2, y,
                       frame ? engine::Rgba8{255, 0, 0, 255} : engine::Rgba8{255, 255, 255, 255});
        }
    }
    engine::Sprite::Points points;
    // One point describes the border on both sides: its x is the inset from left and right alike.
    if (markedInTheArt) points["slice"] = Vec2{20, 20};
    auto board = std::make_shared<engine::Sprite>("board", engine::Texture::FromPixels(pixels),
                                                  engine::Rect{2, 0, 60, 60}, Vec2{30, 30},
                                                  engine::Sprite::kPixelsPerUnit, points);
    engine::Image& image = Square({0, 0}, {1000, 500}, engine::Color::White());
    image.SetSprite(board);
    image.SetType(engine::ImageType::Sliced);
    if (!markedInTheArt) image.SetBorder({20, 20, 20, 20});
    const engine::Bitmap& f = Frame();
    // Same mapping as Lit, but returns the whole colour: the red frame and the white middle both
    // have full red, so only green tells them apart.
    auto at = [&](Vec2 p) {
        return f.At(static_cast<int>(192 + p.x * 0.2f), static_cast<int>(108 - p.y * 0.2f));
    };
    EXPECT_EQ(at({0, 0}), (engine::Rgba8{255, 255, 255, 255}));     // the middle, stretched
    // The board's left edge is at -500, so this is 10 units in and the next point 30 units in.
    // Stretched without slicing, the frame would be 1000 / 3, about 333 units wide, and the second
    // point would be red.
    EXPECT_EQ(at({-490, 0}).g, 0);                                  // the frame, 20 wide
    EXPECT_EQ(at({-470, 0}), (engine::Rgba8{255, 255, 255, 255}));  // and no wider
    EXPECT_EQ(at({0, 240}).g, 0);
    EXPECT_EQ(at({0, 220}), (engine::Rgba8{255, 255, 255, 255}));
}

// Runs the test twice, once with the border set in code and once with the marked point.
INSTANTIATE_TEST_SUITE_P(BorderSetInCodeOrInTheArt, SlicedBoardTest, ::testing::Bool());

TEST_F(UiDrawTest, ABorderSetInCodeWinsOverTheOneInTheArt) {
    engine::Sprite::Points points{{"slice", Vec2{44, 0}}};
    // Needs no texture, because the test reads the border back and never draws a frame.
    auto badge =
        std::make_shared<engine::Sprite>("badge", nullptr, engine::Rect{0, 0, 96, 44}, Vec2{48, 22},
                                         engine::Sprite::kPixelsPerUnit, points);
    engine::Image& image = Square({0, 0}, {300, 44}, engine::Color::White());
    image.SetSprite(badge);
    EXPECT_EQ(image.border().left, 44.0f);
    EXPECT_EQ(image.border().top, 0.0f);
    EXPECT_EQ(image.border().right, 44.0f);
    image.SetBorder({10, 5, 10, 5});
    // The sprite still carries its point, which gave 44 here, so reading 10 shows that the set
    // border takes precedence.
    EXPECT_EQ(image.border().left, 10.0f);
    EXPECT_EQ(image.border().bottom, 5.0f);
}

TEST_F(UiDrawTest, AScrollViewClipsItsContent) {
    // The view is fully transparent, so lit pixels can come only from the content inside it.
    GameObject& view = Square({0, 0}, {400, 400}, engine::Color::Clear()).gameObject();
    view.AddComponent<engine::ScrollView>();
    // Spans x from -50 to 350 while the view ends at 200. The point at 300 is therefore inside the
    // content but outside the view.
    Square({150, 0}, {400, 100}, engine::Color::White(), &view.transform());
    const engine::Bitmap& f = Frame();
    EXPECT_TRUE(Lit(f, {150, 0}));
    EXPECT_FALSE(Lit(f, {300, 0}));  // the part beyond the view's edge
}

TEST_F(UiDrawTest, TextIsDrawnInsideItsRectangleAsAligned) {
    GameObject& go = engine::CreateGameObject("Text", &canvas.transform());
    auto& text = go.AddComponent<engine::Text>("最后防线 Last Line", 64.0f);
    // On the picture this is 320 x 40 pixels, columns 32 to 352 and rows 88 to 128.
    text.SetSize({1600, 200});
    auto litColumns = [&](int& first, int& last) {
        const engine::Bitmap& f = Frame();
        // Starting from an impossible range leaves first above last when nothing is lit, which the
        // assertion after the first call catches.
        first = f.width;
        last = -1;
        for (int y = 0; y < f.height; ++y) {
            for (int x = 0; x < f.width; ++x) {
                // Skips the background and the faint edges of the glyphs, so the measured columns
                // are those of solid strokes.
                if (f.At(x, y).r < 200) continue;
                EXPECT_GE(y, 108 - 20);  // within the 200 reference pixels of its height
                EXPECT_LE(y, 108 + 20);
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    };
    int first = 0, last = 0;
    litColumns(first, last);
    ASSERT_LT(first, last) << "no text was drawn";
    EXPECT_NEAR((first + last) / 2.0, 192, 3);  // centred
    // Kept to check that a new alignment moves the text without resizing or cutting it.
    int width = last - first;
    text.SetAlignment({engine::HorizontalAlign::Left, engine::VerticalAlign::Middle});
    litColumns(first, last);
    EXPECT_NEAR(first, 192 - 160, 3);  // the rectangle's left edge
    EXPECT_NEAR(last - first, width, 2);
    text.SetAlignment({engine::HorizontalAlign::Right, engine::VerticalAlign::Middle});
    litColumns(first, last);
    EXPECT_NEAR(last, 192 + 160, 3);
}

TEST(UiLetterboxTest, TheBarsStayBlackAndTheInterfaceStaysInside) {
    // Needs its own world, as the fixture's 384 x 216 screen has the reference shape and so no
    // bars.
    TestWorld world(Pictured(400, 300));  // 4:3: a 400 x 225 area between two bars
    engine::CreateGameObject("Main Camera")
        .AddComponent<engine::Camera>()
        .SetBackgroundColor(engine::Color::FromRgb(0x3b2a4d));
    GameObject& canvas = engine::CreateGameObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    GameObject& dim = engine::CreateGameObject("Dim", &canvas.transform());
    // About 833 pixels tall at this scale, enough to cover the bars if it were not clipped to the
    // area between them.
    dim.AddComponent<engine::Image>().SetSize({4000, 4000});  // far larger than the canvas
    engine::RenderSystem::Current()->CaptureWhen([] { return true; });
    world.Step();
    const engine::Bitmap& f = *engine::RenderSystem::Current()->capture();
    // Each bar is (300 - 225) / 2 = 37.5 pixels high, so the area runs from 37.5 to 262.5. Rows 36
    // and 264 are just outside it, 39 and 260 just inside, and the rows split by the edge are
    // avoided.
    for (int y : {0, 20, 36, 264, 280, 299}) {
        EXPECT_EQ(f.At(200, y), (engine::Rgba8{0, 0, 0, 255})) << "row " << y;
    }
    EXPECT_EQ(f.At(200, 39), (engine::Rgba8{255, 255, 255, 255}));
    EXPECT_EQ(f.At(200, 260), (engine::Rgba8{255, 255, 255, 255}));
}

}  // namespace
