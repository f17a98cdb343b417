// The showcase drawn in a real window on the offscreen video driver at a 4:3 size, read
// back and checked: the frame has content, the label holds text, the bars are black, and a
// click on the button changes the label on the screen. The picture is kept beside the test
// program (sandbox-offscreen.png) for a person to look at.

#include <gtest/gtest.h>

#include <set>

#include "app/sandbox/SandboxScene.h"
#include "engine/backend/PngFile.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Letterbox.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Bitmap;
using engine::Rect;
using engine::Rgba8;
using engine::Vec2;
using sandbox::SandboxScene;
using testing_support::TestWorld;

TestWorld::Options InAWindow() {
    TestWorld::Options options;
    options.window = true;
    options.screen = {1000, 750};
    return options;
}

struct SandboxScreenshotTest : ::testing::Test {
    TestWorld world{InAWindow()};

    void SetUp() override {
        SandboxScene::Register();
        ASSERT_TRUE(world.engine().LoadSceneNow(SandboxScene::kName));
        engine::RenderSystem::Current()->CaptureWhen([] { return true; });
    }

    const Bitmap& Frame(int frames) {
        world.Step(frames);
        return *engine::RenderSystem::Current()->capture();
    }
    static Rect OnScreen(Vec2 centre, Vec2 size) {
        engine::Affine2 m = engine::Canvas::ReferenceToScreen(engine::Screen::gameArea());
        Vec2 topLeft = m.Apply({centre.x - size.x / 2, centre.y + size.y / 2});
        float s = engine::Letterbox::Scale(engine::Screen::gameArea());
        return {topLeft.x, topLeft.y, size.x * s, size.y * s};
    }
    static Rect Label() {
        return OnScreen({SandboxScene::kLabelX, SandboxScene::kLabelY},
                        {SandboxScene::kLabelWidth, SandboxScene::kLabelHeight});
    }
    // Pixels of the label: white text on a wooden board, with a dark outline.
    static std::pair<int, int> TextAndOutline(const Bitmap& f, const Rect& r) {
        int text = 0, outline = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.bottom()); ++y) {
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.right()); ++x) {
                Rgba8 p = f.At(x, y);
                if (p.r > 230 && p.g > 230 && p.b > 230) ++text;
                if (p.r < 70 && p.g < 55 && p.b < 45) ++outline;
            }
        }
        return {text, outline};
    }
};

TEST_F(SandboxScreenshotTest, TheShowcaseIsDrawnWithTextInsideBlackBars) {
    const Bitmap& frame = Frame(30);
    ASSERT_EQ(frame.width, 1000);
    ASSERT_EQ(frame.height, 750);
    std::string error;
    EXPECT_TRUE(engine::PngFile::Save(frame, "sandbox-offscreen.png", &error)) << error;

    // 1000 x 750 holds a 1000 x 562.5 area: bars of 93.75 pixels above and below.
    Rect area = engine::Screen::gameArea();
    EXPECT_NEAR(area.y, 93.75f, 1e-3);
    for (int y : {0, 40, 92, 658, 700, 749}) {
        for (int x = 0; x < frame.width; x += 7) {
            ASSERT_EQ(frame.At(x, y), (Rgba8{0, 0, 0, 255})) << "bar pixel " << x << "," << y;
        }
    }
    // Not blank: the sky, ground, shapes, board, buttons and text give many colours.
    std::set<std::uint32_t> colours;
    for (int y = 100; y < 650; y += 3) {
        for (int x = 0; x < frame.width; x += 3) {
            Rgba8 p = frame.At(x, y);
            colours.insert((p.r << 16) | (p.g << 8) | p.b);
        }
    }
    EXPECT_GT(colours.size(), 300u);
    EXPECT_EQ(frame.At(500, 120), (Rgba8{0x3b, 0x2a, 0x4d, 255}));  // the sky behind it all

    auto [text, outline] = TextAndOutline(frame, Label());
    EXPECT_GT(text, 30) << "white text in the label";
    EXPECT_GT(outline, 30) << "its dark outline";
    // Between the label and the slider the board holds no text.
    auto [none, edge] = TextAndOutline(frame, OnScreen({-700, 205}, {300, 20}));
    EXPECT_LT(none, 5);
}

TEST_F(SandboxScreenshotTest, ClickingTheButtonChangesTheLabelOnScreen) {
    Bitmap before = Frame(5);
    Rect button = OnScreen({-700, 370}, {320, 100});
    engine::Input::InjectFingerDown(button.center());
    world.Step();
    engine::Input::InjectFingerUp(button.center());
    const Bitmap& after = Frame(2);

    auto* label = engine::GameObject::Find("Label")->GetComponent<engine::Text>();
    EXPECT_EQ(label->text().rfind("点击了 1 次", 0), 0u) << label->text();
    Rect r = Label();
    int changed = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.bottom()); ++y) {
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.right()); ++x) {
            changed += !(before.At(x, y) == after.At(x, y));
        }
    }
    EXPECT_GT(changed, 300);
    EXPECT_GT(TextAndOutline(after, r).first, 30);
}

}  // namespace
