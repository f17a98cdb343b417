// The menu's loading bar keeps its set time, and where the menu's pictures take longer to be
// read than that it waits for them: the logo and the play button never show before their
// pictures are there, and the bar never runs ahead of them.

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/NullGraphicsDevice.h"
#include "engine/ui/Image.h"
#include "game/content/DesignerData.h"
#include "game/content/battle/GameplayScene.h"
#include "game/screens/ScreenScenes.h"
#include "game/screens/menu/MenuScreen.h"
#include "tests/game/screens/ScreensFixture.h"
#include "tests/support/WidgetFinder.h"

namespace game {
namespace {

// Draws nothing and says how much of the scene's pictures it has read: what the test says.
class SlowReadingDevice final : public engine::GraphicsDevice {
public:
    // Reported as the share of pictures read, from 0 for none to 1 for all. It starts at 1, so the
    // set-up runs with everything counted as read until a test lowers it.
    float ready = 1.0f;

    [[nodiscard]] bool draws() const override { return false; }
    [[nodiscard]] engine::PixelSize outputSize() const override { return {1920, 1080}; }
    bool Prepare(const engine::Texture&) override { return true; }
    void BeginFrame(engine::Color) override {}
    void DrawTriangles(const engine::Texture*, std::span<const engine::Vertex>,
                       std::span<const int>) override {}
    void FillRect(const engine::Rect&, engine::Color) override {}
    void SetClip(const engine::Rect*) override {}
    [[nodiscard]] std::optional<engine::Bitmap> ReadPixels() override { return std::nullopt; }
    void Present() override {}
    [[nodiscard]] engine::TextRasterizer* text() override { return nullptr; }
    [[nodiscard]] int drawCalls() const override { return 0; }
    [[nodiscard]] float readAheadShare() const override { return ready; }
};

testing_support::TestWorld::Options DrawingWith(std::shared_ptr<SlowReadingDevice> device) {
    testing_support::TestWorld::Options options;
    options.device = std::move(device);
    return options;
}

struct MenuLoadingTest : ::testing::Test {
    // Must stay above game: members are built in the order they are declared, and game's
    // initialiser takes this pointer. Sharing it lets a test change ready while the world is
    // running.
    std::shared_ptr<SlowReadingDevice> device = std::make_shared<SlowReadingDevice>();
    ScreensFixture game{DrawingWith(device)};
    // Found in SetUp and not owned: they point into the open menu and are of use only while that
    // scene stands.
    engine::Image* bar = nullptr;
    engine::GameObject* title = nullptr;
    engine::GameObject* loading = nullptr;

    void SetUp() override {
        // The scenes have to be registered before GoTo can open one, and the widgets are looked up
        // last because they belong to the menu then showing.
        DesignerData::Register(GameFixture::Data());
        content::GameplayScene::Register(game.services(), *GameFixture::Data());
        ScreenScenes::Register(game.services());
        game.Start();
        game.GoTo(SceneChanger::SCENE::Menu);
        engine::GameObject& menu = game.keys().CurrentScreen()->gameObject();
        bar = testing_support::WidgetFinder::Find<engine::Image>(menu, "imaLoadingRender");
        title = testing_support::WidgetFinder::FindObject(menu, "objLogoGame");
        loading = testing_support::WidgetFinder::FindObject(menu, "objLoadingPopup");
        // A fatal failure in SetUp keeps the test body from running, so the tests use these
        // pointers without checking them.
        ASSERT_TRUE(bar && title && loading);
    }
};

TEST_F(MenuLoadingTest, TheBarWaitsForTheMenusPicturesWhereTheyComeLate) {
    device->ready = 0.4f;
    // A second more than the set time, so time alone would have filled the bar; 0.4 can then come
    // only from the share read.
    game.world.StepSeconds(MenuScreen::kLoadingSeconds + 1.0);
    EXPECT_FALSE(title->activeSelf()) << "its pictures are not all there";
    EXPECT_TRUE(loading->activeSelf());
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.4f) << "the bar shows what is read";

    device->ready = 1.0f;
    // The time is already over, so one frame must fill the bar, show the title and put the loading
    // popup away.
    game.world.Step();
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1.0f);
    EXPECT_TRUE(title->activeSelf());
    EXPECT_FALSE(loading->activeSelf());
}

TEST_F(MenuLoadingTest, PicturesReadSoonerLeaveTheBarToItsTime) {
    device->ready = 1.0f;
    // The bar may have moved during the scene change, so the gain is measured, not the level. Were
    // the loading time 4 seconds, one second would have to add 0.25, within 0.01.
    const float before = bar->fillAmount();
    game.world.StepSeconds(1.0);
    EXPECT_NEAR(bar->fillAmount() - before, 1.0f / MenuScreen::kLoadingSeconds, 0.01f);
    EXPECT_FALSE(title->activeSelf());
}

}  // namespace
}  // namespace game
