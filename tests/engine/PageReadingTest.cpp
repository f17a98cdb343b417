// Reading the art: each sheet's table and each rig are read once in a run (the start-up check's
// reading serves every later load), the pages a starting scene draws are read ahead off the
// frame thread and held while that scene lasts, and the pages it does not draw go.

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/animation/Rig.h"
#include "engine/backend/InstalledAssets.h"
#include "engine/backend/PageLoader.h"
#include "engine/backend/SdlGraphicsDevice.h"
#include "engine/render/SheetTable.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/resources/Resources.h"
#include "tests/engine/TestAssets.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::PageLoader;
using engine::Resources;
using engine::SdlGraphicsDevice;
using testing_support::TestAssets;
using testing_support::TestWorld;

constexpr engine::Rgba8 kRed{255, 0, 0, 255};
constexpr const char* kRig =
    R"({"name": "r", "parts": [{"name": "body", "sprite": "test/a", "parent": null}]})";

// The test sheet with its one page drawn by the scene "Front" (a 14 x 4 page: 224 bytes).
struct PageReadingTest : ::testing::Test {
    TestWorld world;
    TestAssets assets{{{"a", 4, 4, kRed}, {"b", 4, 4, kRed}}};

    PageReadingTest() {
        assets.Write("atlases/test.json",
                     R"({"pages": [{"file": "test_0.png", "scenes": ["Front"]}], "sprites": {
                         "test/a": {"page": 0, "x": 2, "y": 0, "w": 4, "h": 4},
                         "test/b": {"page": 0, "x": 8, "y": 0, "w": 4, "h": 4}}})");
        assets.Write("atlases/index.json", R"({"sheets": ["test"]})");
        assets.Write("rigs/r.json", kRig);
    }
    [[nodiscard]] std::filesystem::path page() const {
        return assets.folder() / "atlases" / "test_0.png";
    }
};

// A device drawing into memory, as a window's does: it reads pages ahead.
struct ReadingDevice {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGBA32);
    std::shared_ptr<SdlGraphicsDevice> device = std::make_shared<SdlGraphicsDevice>(
        SDL_CreateSoftwareRenderer(surface), surface, /*readsAhead=*/true);

    // Frames until the scene's pages are all there, or a minute has passed.
    void FramesUntilRead() {
        auto give_up = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (device->readAheadShare() < 1.0f && std::chrono::steady_clock::now() < give_up) {
            device->BeginFrame(engine::Color::Black());
            device->Present();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};

TEST_F(PageReadingTest, TheStartUpCheckReadsEachSheetAndRigOnceForTheWholeRun) {
    ASSERT_EQ(engine::InstalledAssets::FirstProblem(), std::nullopt);
    // Spoilt after the check: a later load, even after a scene change, never reads them again.
    assets.Write("atlases/test.json", "[");
    assets.Write("rigs/r.json", "[");
    Resources::ReleaseUnused();
    EXPECT_NE(Resources::Load<engine::Sprite>("test/a"), nullptr);
    EXPECT_NE(Resources::Load<engine::Rig>("r"), nullptr);
    Resources::ReleaseUnused();
    EXPECT_NE(Resources::Load<engine::Sprite>("test/b"), nullptr);
    EXPECT_EQ(world.log().Count("not a readable"), 0u);
}

TEST_F(PageReadingTest, AStartingScenesPagesAreReadAheadAndHeldWhileItLasts) {
    ASSERT_NE(Resources::Load<engine::SheetTable>("test"), nullptr);
    ReadingDevice reading;
    SdlGraphicsDevice& device = *reading.device;
    device.SceneStarts(engine::SheetTable::PagesDrawnIn("Front"));
    EXPECT_LT(device.readAheadShare(), 1.0f);
    reading.FramesUntilRead();
    EXPECT_EQ(device.readAheadShare(), 1.0f);
    EXPECT_EQ(device.textureBytes(), 14u * 4u * 4u) << "on the device before any sprite is drawn";
    ASSERT_EQ(device.UploadedFiles().size(), 1u);

    // Drawn now: the page read ahead serves it, never a second copy.
    auto a = Resources::Load<engine::Sprite>("test/a");
    ASSERT_TRUE(device.Prepare(*a->texture()));
    EXPECT_EQ(device.textureBytes(), 14u * 4u * 4u);

    // The next scene does not name it: it goes, though a hidden popup's sprite may hold it,
    // and comes back when that sprite is drawn after all.
    device.SceneStarts(engine::SheetTable::PagesDrawnIn("Back"));
    EXPECT_EQ(device.readAheadShare(), 1.0f) << "nothing to wait for";
    EXPECT_EQ(device.textureBytes(), 0u);
    ASSERT_TRUE(device.Prepare(*a->texture()));
    EXPECT_EQ(device.textureBytes(), 14u * 4u * 4u);
}

TEST_F(PageReadingTest, APageWantedBeforeItsTurnIsReadWhereItIsWanted) {
    ASSERT_NE(Resources::Load<engine::SheetTable>("test"), nullptr);
    ReadingDevice reading;
    SdlGraphicsDevice& device = *reading.device;
    device.SceneStarts(engine::SheetTable::PagesDrawnIn("Front"));
    auto a = Resources::Load<engine::Sprite>("test/a");
    ASSERT_TRUE(device.Prepare(*a->texture()));
    EXPECT_EQ(device.readAheadShare(), 1.0f);
    reading.FramesUntilRead();
    for (int frame = 0; frame < 3; ++frame)
        device.Present();
    EXPECT_EQ(device.textureBytes(), 14u * 4u * 4u) << "one copy of the page";
}

TEST_F(PageReadingTest, TheLoaderHandsOverWhatItReadAndSaysWhyAFileFailed) {
    for (bool ownThread : {true, false}) {
        if (ownThread && !PageLoader::kHasWorkerThread) continue;  // a browser without threads
        SCOPED_TRACE(ownThread ? "on a worker" : "on the frame thread");
        PageLoader loader(ownThread);
        const std::filesystem::path missing = assets.folder() / "atlases" / "none.qoi";
        loader.Queue({page(), missing, page()});
        EXPECT_EQ(loader.pending(), 2u) << "a file queued twice is read once";
        std::vector<std::pair<std::filesystem::path, PageLoader::Result>> read;
        auto give_up = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (read.size() < 2 && std::chrono::steady_clock::now() < give_up) {
            loader.Pump();
            for (auto& done : loader.TakeReady(8))
                read.push_back(std::move(done));
        }
        ASSERT_EQ(read.size(), 2u);
        EXPECT_EQ(read[0].first, page());
        ASSERT_TRUE(read[0].second.picture);
        EXPECT_EQ(read[0].second.picture->width, 14);
        EXPECT_FALSE(read[1].second.picture);
        EXPECT_NE(read[1].second.error.find("none.qoi"), std::string::npos) << read[1].second.error;

        loader.Queue({page()});
        loader.Drop();
        EXPECT_EQ(loader.pending(), 0u);
        PageLoader::Result taken = loader.Take(page());
        ASSERT_TRUE(taken.picture) << "read where it is wanted: " << taken.error;
        EXPECT_EQ(taken.picture->height, 4);
    }
}

}  // namespace
