// The real mixer on SDL's disk driver, which writes what a speaker would play into a file:
// every effect of a crowded moment gets a voice, a stopped or muted voice falls silent, one
// music track at a time, what is mixed reaches the output, and the loudest moment a battle
// brings is heard loud but never clipped.

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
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

// The loudest sample written to `file` as a fraction of full scale, once it holds at least
// `seconds` of sound. The file holds the samples as the mixer mixes; a mixer that wrote less
// in two seconds fails the test: a silence nobody mixed proves nothing.
float LoudestSample(const std::filesystem::path& file, double seconds) {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    EXPECT_EQ(Mix_QuerySpec(&rate, &format, &channels), 1);
    const std::size_t sampleBytes = SDL_AUDIO_BITSIZE(format) / 8;
    const auto bytes = static_cast<std::size_t>(seconds * rate * channels) * sampleBytes;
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
    float loudest = 0.0f;
    for (std::size_t i = 0; i + sampleBytes <= written.size(); i += sampleBytes) {
        float sample = 0.0f;
        if (SDL_AUDIO_ISFLOAT(format)) {
            std::memcpy(&sample, written.data() + i, sizeof sample);
        } else {
            std::int16_t whole = 0;
            std::memcpy(&whole, written.data() + i, sizeof whole);
            // A 16-bit sample at its limit is one that was cut off there.
            sample = whole >= 32767 || whole <= -32768 ? 1.0f : whole / 32768.0f;
        }
        loudest = std::max(loudest, std::abs(sample));
    }
    return loudest;
}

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
    EXPECT_GT(LoudestSample(output, 0.25), 0.03f);
}

TEST_F(MixerTest, OneMusicTrackAtATimeAndAMutedOneIsSilent) {
    auto march = Clip("Music/battle_march");
    auto rush = Clip("Music/battle_rush");
    engine::VoiceId first = device->Play(*march, true, 0.0f);
    engine::VoiceId second = device->Play(*rush, true, 0.0f);
    EXPECT_FALSE(device->IsPlaying(first));
    EXPECT_TRUE(device->IsPlaying(second));
    EXPECT_EQ(LoudestSample(output, 0.25), 0.0f);  // muted: nothing reaches the speaker
    device->SetVolume(second, 1.0f);
    EXPECT_GT(LoudestSample(output, 0.75), 0.03f);
    device->Stop(second);
    EXPECT_FALSE(device->IsPlaying(second));
}

// A boss's entrance at its worst: the eighteen loudest effects starting in one frame over the
// music, all at full volume.
TEST_F(MixerTest, TheLoudestMomentNeverClips) {
    ASSERT_NE(device->Play(*Clip("Music/battle_rush"), true, 1.0f), 0u);
    for (const char* loud :
         {"Sounds/sfx_explosion_grenade", "Sounds/sfx_explosion_bigbomb", "Sounds/sfx_drum",
          "Sounds/sfx_gun_shotgun", "Sounds/sfx_boss_shot_bullet", "Sounds/sfx_boss_shot_fire",
          "Sounds/sfx_gun_ak", "Sounds/sfx_gun_ar15", "Sounds/sfx_gun_bazoka",
          "Sounds/sfx_gun_glock", "Sounds/sfx_gun_gunmachine", "Sounds/sfx_gun_m16",
          "Sounds/sfx_zombie_gruzz_boss", "Sounds/sfx_boss_shot_stone", "Sounds/sfx_zombie_die1",
          "Sounds/sfx_zombie_die2", "Sounds/sfx_zombie_die3", "Sounds/sfx_zom_attack_1"})
        ASSERT_NE(device->Play(*Clip(loud), false, 1.0f), 0u) << loud;
    const float loudest = LoudestSample(output, 1.0);
    EXPECT_LE(loudest, MixerAudioDevice::kCeiling) << "the sum passed the ceiling";
    EXPECT_GT(loudest, 0.7f * MixerAudioDevice::kCeiling) << "the loud moment is not loud";
}

// Nine zombies falling to one blast: nine copies of a sound started in one frame are as loud
// as nine different sounds (three times one), not nine times one copy.
TEST_F(MixerTest, CopiesStartedTogetherAreAsLoudAsThatManySounds) {
    auto shot = Clip("Sounds/sfx_gun_glock");  // 0.4 s: over before the copies start
    ASSERT_NE(device->Play(*shot, false, 0.375f), 0u);
    const float one = LoudestSample(output, 0.6);
    ASSERT_GT(one, 0.05f);
    device->Update();
    for (int i = 0; i < 9; ++i)
        ASSERT_NE(device->Play(*shot, false, 0.375f), 0u);
    EXPECT_NEAR(LoudestSample(output, 1.4) / one, 3.0f, 0.3f);
}

}  // namespace
