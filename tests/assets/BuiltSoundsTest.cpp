// The built sounds and music as the game will load them: each decodes, has the form the mixer
// expects and the length the index states, does not clip, opens and closes without a click,
// and a music loop joins its end to its start without a jump.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "tests/assets/AssetIndex.h"
#include "tools/synth/OggFile.h"
#include "tools/synth/WavFile.h"

namespace {

const std::filesystem::path kAssets = LASTLINE_TEST_ASSETS_DIR;

assets_test::AssetIndex Index() {
    return assets_test::AssetIndex::Read(std::filesystem::path(LASTLINE_SOURCE_DIR) /
                                         "assets/INDEX.md");
}

float Peak(const std::vector<float>& s) {
    float p = 0;
    for (float v : s)
        p = std::max(p, std::abs(v));
    return p;
}

TEST(BuiltSoundsTest, EveryClipDecodesWithItsStatedLengthAndCleanEdges) {
    for (const auto& [name, seconds] : Index().sounds) {
        SCOPED_TRACE(name);
        auto wav = tools::WavFile::Read(kAssets / "sounds" / (name + ".wav"));
        EXPECT_EQ(wav.channels, 1);
        EXPECT_EQ(wav.sampleRate, 44100);
        EXPECT_EQ(wav.bitsPerSample, 16);
        EXPECT_NEAR(wav.samples.size() / 44100.0, seconds, 0.001);
        float peak = Peak(wav.samples);
        EXPECT_GT(peak, 0.3f);
        EXPECT_LT(peak, 0.999f);
        ASSERT_FALSE(wav.samples.empty());
        EXPECT_LT(std::abs(wav.samples.front()), 0.01f);
        EXPECT_LT(std::abs(wav.samples.back()), 0.01f);
    }
}

TEST(BuiltSoundsTest, EveryMusicLoopDecodesWithItsStatedLengthAndASeamlessJoin) {
    for (const auto& [name, seconds] : Index().music) {
        SCOPED_TRACE(name);
        tools::Stereo music = tools::OggFile::Read(kAssets / "music" / (name + ".ogg"));
        ASSERT_EQ(music.left.size(), music.right.size());
        EXPECT_NEAR(music.left.size() / 44100.0, seconds, 0.001);
        EXPECT_GE(seconds, 30.0);
        EXPECT_LE(seconds, 90.0);
        EXPECT_LT(std::max(Peak(music.left), Peak(music.right)), 0.999f);
        // The step from the last sample back to the first is no bigger than the steps the
        // music takes anyway: a click would stand far above them.
        for (const auto* channel : {&music.left, &music.right}) {
            const auto& c = *channel;
            std::vector<float> steps;
            for (std::size_t i = 1; i < c.size(); ++i)
                steps.push_back(std::abs(c[i] - c[i - 1]));
            std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
            EXPECT_LE(std::abs(c.front() - c.back()), steps[steps.size() * 99 / 100]);
        }
    }
}

}  // namespace
