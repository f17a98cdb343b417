// The real mixer on SDL's disk driver, which writes what a speaker would play into a file:
// every effect of a crowded moment gets a voice, a stopped or muted voice falls silent, one
// music track at a time, and what is mixed reaches the output.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/backend/MixerAudioDevice.h"
#include "engine/resources/Resources.h"
#include "tests/support/Platform.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::AudioClip;
using engine::MixerAudioDevice;

// The loudest sample written to `file`, once it holds at least `bytes`. A mixer that wrote
// less in two seconds fails the test: a silence nobody mixed proves nothing.
int LoudestSample(const std::filesystem::path& file, std::size_t bytes) {
    std::vector<char> written;
    for (int tries = 0; tries < 40 && written.size() < bytes; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::ifstream in(file, std::ios::binary);
        written.assign(std::istreambuf_iterator<char>(in), {});
    }
    if (written.size() < bytes) {
        ADD_FAILURE() << "the mixer wrote " << written.size() << " of " << bytes << " bytes to "
                      << file << " in 2 s";
    }
    int loudest = 0;
    for (std::size_t i = 0; i + 1 < written.size(); i += 2) {
        auto sample = static_cast<std::int16_t>(static_cast<unsigned char>(written[i]) |
                                                (static_cast<unsigned char>(written[i + 1]) << 8));
        loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
    }
    return loudest;
}

// A quarter of a second of 16-bit stereo at 44100 Hz.
constexpr std::size_t kQuarterSecond = 44100 * 4 / 4;

struct MixerTest : ::testing::Test {
    testing_support::TestWorld world;
    std::filesystem::path output = world.dataFolder() / "speaker.raw";
    std::unique_ptr<MixerAudioDevice> device;

    void SetUp() override {
        if (!testing_support::kPlatformMixesToFile) GTEST_SKIP() << "no disk driver here";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        std::string error;
        device = MixerAudioDevice::Open(&error);
        ASSERT_NE(device, nullptr) << error;
    }
    void TearDown() override {
        device.reset();
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }
    static std::shared_ptr<AudioClip> Clip(const char* path) {
        auto clip = engine::Resources::Load<AudioClip>(path);
        EXPECT_NE(clip, nullptr) << path;
        return clip;
    }
};

TEST_F(MixerTest, ACrowdedMomentGetsAVoiceForEveryEffect) {
    auto groan = Clip("Sounds/sfx_zombie_gruzz_5");  // 1.3 s: all of them overlap
    std::vector<engine::VoiceId> voices;
    for (int i = 0; i < 70; ++i)
        voices.push_back(device->Play(*groan, false, 0.2f));
    for (engine::VoiceId voice : voices) {
        EXPECT_NE(voice, 0u);
        EXPECT_TRUE(device->IsPlaying(voice));
    }
    EXPECT_EQ(world.log().Count("128 mixing channels"), 1u);
    device->Stop(voices[3]);
    EXPECT_FALSE(device->IsPlaying(voices[3]));
    EXPECT_TRUE(device->IsPlaying(voices[4]));
    EXPECT_GT(LoudestSample(output, kQuarterSecond), 1000);
}

TEST_F(MixerTest, OneMusicTrackAtATimeAndAMutedOneIsSilent) {
    auto march = Clip("Music/battle_march");
    auto rush = Clip("Music/battle_rush");
    engine::VoiceId first = device->Play(*march, true, 0.0f);
    engine::VoiceId second = device->Play(*rush, true, 0.0f);
    EXPECT_FALSE(device->IsPlaying(first));
    EXPECT_TRUE(device->IsPlaying(second));
    EXPECT_EQ(LoudestSample(output, kQuarterSecond), 0);  // muted: nothing reaches the speaker
    device->SetVolume(second, 1.0f);
    EXPECT_GT(LoudestSample(output, 3 * kQuarterSecond), 1000);
    device->Stop(second);
    EXPECT_FALSE(device->IsPlaying(second));
}

}  // namespace
