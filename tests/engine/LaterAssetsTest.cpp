// Files a browser fetches after the first frame (listed in the asset folder's later.txt):
// until they are there, the start-up check counts them as present, a page of them is not
// drawn and a track of them waits, silently; once there, the page is drawn and the track
// starts, with no word of a fault.

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/InstalledAssets.h"
#include "engine/backend/SdlGraphicsDevice.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "tests/engine/TestAssets.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Resources;
using testing_support::TestAssets;
using testing_support::TestWorld;

// The test sheet's page and a music track, both listed as coming and not yet arrived.
struct LaterAssetsTest : ::testing::Test {
    TestWorld world;
    TestAssets assets{{{"a", 4, 4, {255, 0, 0, 255}}}};
    std::filesystem::path page = assets.folder() / "atlases" / "test_0.png";
    std::filesystem::path track = assets.folder() / "music" / "calm.ogg";
    std::filesystem::path heldPage = assets.folder() / "held-page";

    LaterAssetsTest() {
        assets.Write("atlases/index.json", R"({"sheets": ["test"]})");
        assets.Write("later.txt", "atlases/test_0.png\nmusic/calm.ogg\n");
        std::filesystem::rename(page, heldPage);
    }
    void Arrive() {
        std::filesystem::rename(heldPage, page);
        std::filesystem::create_directories(track.parent_path());
        std::filesystem::copy_file(
            std::filesystem::path(LASTLINE_TEST_ASSETS_DIR) / "music" / "menu_dusk.ogg", track);
    }
};

TEST_F(LaterAssetsTest, APageOnItsWayIsDrawnOnceItIsThere) {
    ASSERT_EQ(engine::InstalledAssets::FirstProblem(), std::nullopt) << "counted as present";
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGBA32);
    engine::SdlGraphicsDevice device(SDL_CreateSoftwareRenderer(surface), surface);
    auto a = Resources::Load<engine::Sprite>("test/a");
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(device.Prepare(*a->texture()));
    EXPECT_FALSE(device.Prepare(*a->texture()));
    Arrive();
    EXPECT_TRUE(device.Prepare(*a->texture()));
    EXPECT_GT(device.textureBytes(), 0u);
    EXPECT_EQ(world.log().Count("cannot load the picture"), 0u);
}

TEST_F(LaterAssetsTest, ATrackOnItsWayWaitsSilentlyAndStartsWhenItIsThere) {
    auto clip = Resources::Load<engine::AudioClip>("Music/calm");
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->readable());
    auto& music = engine::CreateGameObject("Music").AddComponent<engine::AudioSource>();
    auto& stopped = engine::CreateGameObject("Stopped").AddComponent<engine::AudioSource>();
    for (engine::AudioSource* source : {&music, &stopped}) {
        source->SetClip(clip);
        source->Play();
    }
    world.Step(5);
    EXPECT_TRUE(music.isPlaying()) << "it waits for its track";
    stopped.Stop();
    EXPECT_FALSE(stopped.isPlaying());
    EXPECT_TRUE(engine::Audio::Plays().empty());

    Arrive();
    world.Step(3);
    ASSERT_EQ(engine::Audio::Plays().size(), 1u) << "only the source still waiting starts";
    EXPECT_EQ(engine::Audio::Plays().front().clip, "calm");
    EXPECT_TRUE(engine::Audio::Plays().front().music);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_GT(clip->length(), 1.0);
    EXPECT_EQ(world.log().Count("not a WAV or OGG"), 0u);
}

}  // namespace
