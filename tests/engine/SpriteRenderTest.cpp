// Sprites on the screen: the drawing order, tints, flips, the transform hierarchy, batching
// and the sheets they come from. Frames are drawn into memory and their pixels read back.

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "tests/engine/TestAssets.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Rgba8;
using engine::Vec2;
using engine::Vec3;
using testing_support::TestAssets;
using testing_support::TestWorld;

constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kBlue{0, 0, 255, 255};
constexpr Rgba8 kWhite{255, 255, 255, 255};
constexpr Rgba8 kBlack{0, 0, 0, 255};

TestWorld::Options Pictured() {
    TestWorld::Options options;
    options.keepPicture = true;
    options.screen = {320, 180};  // 18 pixels a world unit
    return options;
}

// The world first: it points the asset folder at the build; the test's sheet then takes over.
struct SpriteRenderTest : ::testing::Test {
    TestWorld world{Pictured()};
    TestAssets assets{{{"red", 108, 108, kRed},
                       {"blue", 108, 108, kBlue},
                       {"white", 108, 108, kWhite},
                       {"bar", 108, 54, kWhite, 0, 27}}};  // pivot at its left end

    void SetUp() override {
        engine::CreateGameObject("Main Camera").AddComponent<engine::Camera>();
        engine::RenderSystem::Current()->CaptureWhen([] { return true; });
    }

    engine::SpriteRenderer& Sprite(const char* name, Vec3 at, int order = 0,
                                   engine::Transform* parent = nullptr) {
        engine::GameObject& go = engine::CreateGameObject(name, parent);
        go.transform().SetLocalPosition(at);
        auto& r = go.AddComponent<engine::SpriteRenderer>(
            engine::Resources::Load<engine::Sprite>(std::string("test/") + name));
        r.SetSortingOrder(order);
        return r;
    }

    Rgba8 At(Vec2 worldPoint) {
        world.Step();
        const auto& picture = engine::RenderSystem::Current()->capture();
        Vec2 p = engine::Camera::main()->WorldToScreen({worldPoint, 0});
        return picture->At(static_cast<int>(p.x), static_cast<int>(p.y));
    }
};

TEST_F(SpriteRenderTest, OrderThenDepthDecidesWhatIsOnTop) {
    struct Case {
        const char* what;
        int redOrder;
        float redZ;
        int blueOrder;
        float blueZ;
        Rgba8 top;
    };
    const Case cases[] = {
        {"the smaller z is in front", 0, 1.0f, 0, 0.0f, kBlue},
        {"the smaller z is in front, either way", 0, -1.0f, 0, 0.0f, kRed},
        {"a higher sorting order beats depth", 1, 5.0f, 0, -5.0f, kRed},
        {"a tie keeps the order of creation", 0, 0.0f, 0, 0.0f, kBlue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& red = Sprite("red", {0, 0, c.redZ}, c.redOrder);
        auto& blue = Sprite("blue", {0.4f, 0, c.blueZ}, c.blueOrder);
        EXPECT_EQ(At({0.2f, 0}), c.top);
        EXPECT_EQ(At({-0.3f, 0}), kRed);  // only red there
        engine::Destroy(&red.gameObject());
        engine::Destroy(&blue.gameObject());
        world.Step();
    }
}

TEST_F(SpriteRenderTest, ASortingGroupDrawsACharacterAsOnePiece) {
    // Two characters; the front one (smaller z) has parts of low order, the one behind a
    // part of high order. Without groups the high-order part would cover the front one.
    auto& front = engine::CreateGameObject("front");
    front.AddComponent<engine::SortingGroup>();
    front.transform().SetLocalPosition({0, 0, -1});
    auto& back = engine::CreateGameObject("back");
    back.AddComponent<engine::SortingGroup>();
    back.transform().SetLocalPosition({0.4f, 0, 1});
    Sprite("red", {0, 0, 0}, 0, &front.transform());
    Sprite("white", {0, 0.7f, 0}, 1, &front.transform());  // a second part: above the first
    Sprite("blue", {0, 0, 0}, 10, &back.transform());
    EXPECT_EQ(At({0.2f, 0}), kRed);
    // Inside the group its own order counts: white (order 1) covers red (order 0).
    EXPECT_EQ(At({0, 0.3f}), kWhite);
}

TEST_F(SpriteRenderTest, TintAlphaAndFlip) {
    auto& white = Sprite("white", {0, 0, 0});
    white.SetColor({0.5f, 1.0f, 0.0f, 1.0f});
    Rgba8 tinted = At({0, 0});
    EXPECT_NEAR(tinted.r, 128, 2);
    EXPECT_EQ(tinted.g, 255);
    EXPECT_EQ(tinted.b, 0);
    white.SetColor({1, 1, 1, 0.5f});
    EXPECT_NEAR(At({0, 0}).r, 128, 2);  // half over the black background

    auto& bar = Sprite("bar", {-3, 2, 0});  // reaches right from its pivot
    EXPECT_EQ(At({-2.5f, 2}), kWhite);
    EXPECT_EQ(At({-3.5f, 2}), kBlack);
    bar.SetFlipX(true);  // mirrored about the pivot: now it reaches left
    EXPECT_EQ(At({-2.5f, 2}), kBlack);
    EXPECT_EQ(At({-3.5f, 2}), kWhite);
}

TEST_F(SpriteRenderTest, RotationAndScaleComeFromTheHierarchy) {
    auto& parent = engine::CreateGameObject("parent");
    parent.transform().SetLocalPosition({2, 0, 0});
    parent.transform().SetLocalRotation(90.0f);
    parent.transform().SetLocalScale({2, 2});
    Sprite("red", {1, 0, 0}, 0, &parent.transform());
    // Turned up and pushed twice as far: centred at (2, 2), two units wide.
    EXPECT_EQ(At({2, 2}), kRed);
    EXPECT_EQ(At({2.9f, 2.9f}), kRed);
    EXPECT_EQ(At({1.1f, 1.1f}), kRed);
    EXPECT_EQ(At({4, 0}), kBlack);
}

TEST_F(SpriteRenderTest, SpritesOfOneSheetShareATextureAndADraw) {
    EXPECT_EQ(engine::Resources::Load<engine::Sprite>("test/red").get(),
              engine::Resources::Load<engine::Sprite>("test/red").get());
    EXPECT_EQ(engine::Resources::Load<engine::Sprite>("test/red")->page(),
              engine::Resources::Load<engine::Sprite>("test/blue")->page());
    for (int i = 0; i < 100; ++i) {
        Sprite(i % 2 ? "red" : "blue", {-8.0f + 0.16f * i, 0, 0});
    }
    world.Step();
    const auto& stats = engine::RenderSystem::Current()->stats();
    EXPECT_EQ(stats.quads, 100);
    EXPECT_EQ(stats.drawCalls, 1);  // one batch for the whole sheet
}

TEST_F(SpriteRenderTest, SpritesOffScreenCostNothing) {
    Sprite("red", {100, 100, 0});  // where pooled objects wait
    Sprite("blue", {0, 0, 0});
    EXPECT_EQ(At({0, 0}), kBlue) << "the one on the screen is drawn";
    EXPECT_EQ(engine::RenderSystem::Current()->stats().quads, 1);
}

// A scene change lets go of the sheets only the last scene showed: their pictures leave the
// device, while a sheet the new scene shows stays up and is not read again.
TEST_F(SpriteRenderTest, ASceneChangeReleasesTheSheetsOnlyTheLastSceneShowed) {
    engine::GraphicsDevice& device = engine::RenderSystem::Current()->device();
    EXPECT_EQ(device.textureBytes(), 0u);
    Sprite("red", {0, 0, 0});
    world.Step();
    std::size_t shown = device.textureBytes();
    EXPECT_GT(shown, 0u);
    std::weak_ptr<const engine::Sprite> red = engine::Resources::Load<engine::Sprite>("test/red");

    engine::SceneManager::Register(
        "Other", [] { engine::CreateGameObject("Main Camera").AddComponent<engine::Camera>(); });
    engine::SceneManager::Register("Same", [this] {
        engine::CreateGameObject("Main Camera").AddComponent<engine::Camera>();
        Sprite("blue", {0, 0, 0});
    });
    ASSERT_TRUE(world.engine().LoadSceneNow("Same"));
    world.Step();
    EXPECT_EQ(device.textureBytes(), shown) << "the same sheet, still up";
    ASSERT_TRUE(world.engine().LoadSceneNow("Other"));
    world.Step();
    EXPECT_TRUE(red.expired());
    EXPECT_EQ(device.textureBytes(), 0u);
}

TEST_F(SpriteRenderTest, AMissingSpriteIsNoneAndSaidOnce) {
    EXPECT_EQ(engine::Resources::Load<engine::Sprite>("test/nothing"), nullptr);
    EXPECT_EQ(engine::Resources::Load<engine::Sprite>("test/nothing"), nullptr);
    EXPECT_EQ(world.log().Count("has no sprite \"test/nothing\""), 1u);
    EXPECT_EQ(engine::Resources::Load<engine::Sprite>("nosheet/x"), nullptr);
    EXPECT_EQ(engine::Resources::Load<engine::Sprite>("nosheet/y"), nullptr);
    EXPECT_EQ(world.log().Count("atlases/nosheet.json is missing"), 1u)
        << "a sheet that cannot be loaded is said once, not at every sprite asked of it";
}

TEST(SpriteAtlasTest, ABrokenSheetIsRefusedWithTheFieldNamed) {
    struct Case {
        const char* json;
        const char* says;
    };
    const Case cases[] = {
        {"[", "not a readable sheet"},
        {R"({"sprites": {}})", "\"pages\" must list"},
        {R"({"pages": ["missing.png"], "sprites": {}})", "page"},
        {R"({"pages": ["p.png"], "sprites": {"s/a": {"page": 1, "x": 0, "y": 0, "w": 1, "h": 1}}})",
         "sprite \"s/a\": \"page\" 1 is not in \"pages\""},
        {R"({"pages": ["p.png"], "sprites": {"s/a": {"page": 0, "x": 0, "y": 0, "w": 0, "h": 1}}})",
         "sprite \"s/a\": \"w\" must be a whole number of 1 or more"},
        {R"({"pages": ["p.png"], "sprites": {"s/a": {"page": 0, "y": 0, "w": 2, "h": 1}}})",
         "sprite \"s/a\": \"x\" is missing"},
        {R"({"pages": ["p.png"], "sprites": {"s/a": {"page": 0, "x": 0, "y": 0, "w": 2, "h": 1, "pivot": [1]}}})",
         "\"pivot\" must be a pair"},
        {R"({"pages": [{"scenes": ["Menu"]}], "sprites": {}})", "a page must name its \"file\""},
        {R"({"pages": [{"file": "p.png", "scenes": "Menu"}], "sprites": {}})",
         "a page's \"scenes\" must list scene names"},
    };
    TestAssets assets{{{"a", 4, 4, kRed}}};
    std::filesystem::path folder = assets.folder() / "atlases";
    assets.Write("atlases/p.png", "");  // present; its pixels are read only when drawn
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::string error;
        EXPECT_EQ(engine::SpriteAtlas::Parse(c.json, folder, "s.json", &error), nullptr);
        EXPECT_NE(error.find("s.json: "), std::string::npos) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

TEST(SpriteAtlasTest, PivotsAndPointsAreInTheSpritesOwnPixels) {
    TestAssets assets{{{"a", 130, 48, kRed}}};  // a page the gun's rectangle lies on
    std::string error;
    auto atlas = engine::SpriteAtlas::Parse(
        R"({"pages": ["test_0.png"], "sprites": {"s/gun": {"page": 0, "x": 10, "y": 0, "w": 120,
            "h": 48, "pivot": [14, 24], "points": {"muzzle": [114, 12]}}}})",
        assets.folder() / "atlases", "s.json", &error);
    ASSERT_NE(atlas, nullptr) << error;
    auto gun = atlas->Find("s/gun");
    ASSERT_NE(gun, nullptr);
    engine::Rect bounds = gun->LocalBounds();
    EXPECT_FLOAT_EQ(bounds.x, -14.0f / 108);
    EXPECT_FLOAT_EQ(bounds.y, -24.0f / 108);
    std::optional<Vec2> muzzle = gun->PointInUnits("muzzle");
    ASSERT_TRUE(muzzle);
    EXPECT_FLOAT_EQ(muzzle->x, 100.0f / 108);
    EXPECT_FLOAT_EQ(muzzle->y, 12.0f / 108);  // y up: above the pivot
}

}  // namespace
