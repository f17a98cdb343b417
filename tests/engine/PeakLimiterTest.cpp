// The limiter at the end of the mix: a quiet mix goes through untouched (only late), a burst
// far past full scale comes out under the ceiling from its very first frame yet still loud,
// the mix swells back after it, and the sound does not depend on how the mixer cuts it into
// buffers.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/PeakLimiter.h"

namespace {

using engine::PeakLimiter;

constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr float kCeiling = 0.891f;
constexpr std::size_t kLate = PeakLimiter::kLookAhead - 1;

// Stereo: a tone of `level`, its right channel a little behind the left.
void AddTone(std::vector<float>& samples, std::size_t from, std::size_t frames, float level,
             float hertz) {
    samples.resize(std::max(samples.size(), (from + frames) * kChannels), 0.0f);
    for (std::size_t i = 0; i < frames; ++i) {
        float phase = 2.0f * 3.14159265f * hertz * static_cast<float>(from + i) / kRate;
        samples[(from + i) * kChannels] += level * std::sin(phase);
        samples[(from + i) * kChannels + 1] += level * std::sin(phase - 0.3f);
    }
}

std::vector<float> Limited(std::vector<float> samples, std::size_t block = 1024) {
    PeakLimiter limiter(kRate, kChannels, kCeiling);
    const std::size_t frames = samples.size() / kChannels;
    for (std::size_t at = 0; at < frames; at += block)
        limiter.Process(samples.data() + at * kChannels, std::min(block, frames - at));
    return samples;
}

float Loudest(const std::vector<float>& samples, std::size_t fromFrame, std::size_t toFrame) {
    float loudest = 0.0f;
    for (std::size_t i = fromFrame * kChannels; i < toFrame * kChannels; ++i)
        loudest = std::max(loudest, std::abs(samples[i]));
    return loudest;
}

// A battle's mix: a quiet bed of music, then eighteen loud effects at once (four times full
// scale, a low boom and a high crack), then the music alone again.
struct Burst {
    static constexpr std::size_t kStart = kRate / 2;
    static constexpr std::size_t kLength = kRate / 5;
    static constexpr std::size_t kEnd = kStart + kLength;
    static constexpr std::size_t kTotal = 2 * kRate;
    std::vector<float> in;
    Burst() {
        AddTone(in, 0, kTotal, 0.3f, 220.0f);
        AddTone(in, kStart, kLength, 2.6f, 55.0f);
        AddTone(in, kStart, kLength, 1.4f, 1800.0f);
    }
};

TEST(PeakLimiterTest, AMixUnderTheCeilingOnlyComesOutLate) {
    std::vector<float> in;
    AddTone(in, 0, kRate, 0.85f, 440.0f);
    AddTone(in, kRate / 3, kRate / 3, 0.04f, 3000.0f);  // a click on top, still under it
    std::vector<float> out = Limited(in);
    for (std::size_t i = 0; i < kLate * kChannels; ++i)
        ASSERT_EQ(out[i], 0.0f) << "sample " << i << " came before its time";
    for (std::size_t i = kLate * kChannels; i < out.size(); ++i)
        ASSERT_EQ(out[i], in[i - kLate * kChannels]) << "sample " << i << " was changed";
}

TEST(PeakLimiterTest, ABurstStaysUnderTheCeilingAndTheMixSwellsBack) {
    Burst burst;
    ASSERT_GT(Loudest(burst.in, 0, Burst::kTotal), 3.5f);
    PeakLimiter limiter(kRate, kChannels, kCeiling);
    std::vector<float> out = burst.in;
    limiter.Process(out.data(), Burst::kTotal);

    EXPECT_LE(Loudest(out, 0, Burst::kTotal), kCeiling) << "a frame passed the ceiling";
    EXPECT_GT(Loudest(out, Burst::kStart + kLate, Burst::kStart + kLate + kRate / 50),
              0.95f * kCeiling)
        << "the burst's first 20 ms are not heard at the ceiling";
    EXPECT_EQ(Loudest(out, 0, Burst::kStart), Loudest(burst.in, 0, Burst::kStart - kLate))
        << "the music before the burst was touched";
    // Five of its release times after the burst the music is back to its own level.
    const std::size_t back =
        Burst::kEnd + kLate + static_cast<std::size_t>(5 * PeakLimiter::kReleaseSeconds * kRate);
    EXPECT_GT(Loudest(out, back, Burst::kTotal), 0.98f * 0.3f);
    EXPECT_GT(limiter.framesLimited(), static_cast<long long>(Burst::kLength));
    EXPECT_EQ(limiter.framesSeen(), static_cast<long long>(Burst::kTotal));
    EXPECT_NEAR(limiter.deepestGain(), kCeiling / Loudest(burst.in, 0, Burst::kTotal), 0.02f);
}

TEST(PeakLimiterTest, TheBuffersTheMixerHandsOverDoNotChangeTheSound) {
    Burst burst;
    const std::vector<float> whole = Limited(burst.in, Burst::kTotal);
    for (std::size_t block : {std::size_t{1}, std::size_t{7}, kLate, std::size_t{1024}})
        EXPECT_EQ(Limited(burst.in, block), whole) << "in buffers of " << block << " frames";
}

}  // namespace
