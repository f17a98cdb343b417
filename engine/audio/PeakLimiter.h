#pragma once
// The last stage of the mix: keeps the sum of everything playing under a ceiling, so that a
// crowded moment (a dozen effects starting in one frame over the music) is heard loud but
// never clipped. Below the ceiling it changes nothing but the time: every frame comes out
// kLookAhead - 1 frames late. A peak above it is met by a gain that has already glided down
// over the look-ahead, so no frame ever passes the ceiling, and that climbs back slowly
// (kReleaseSeconds), so the music under a burst swells back instead of pumping.
//
// Frames are interleaved float samples, full scale 1.0, all channels taken down together.
// Process runs on the sound thread and never allocates; the figures are read from any thread.

#include <array>
#include <atomic>
#include <cstddef>

namespace engine {

class PeakLimiter {
public:
    static constexpr std::size_t kLookAhead = 64;  // frames: 1.5 ms at 44.1 kHz
    static constexpr float kReleaseSeconds = 0.12f;
    static constexpr int kMostChannels = 8;

    // `ceiling` as a fraction of full scale.
    PeakLimiter(int rate, int channels, float ceiling);
    PeakLimiter(const PeakLimiter&) = delete;
    PeakLimiter& operator=(const PeakLimiter&) = delete;

    // Limits `frames` frames in place.
    void Process(float* samples, std::size_t frames);

    [[nodiscard]] int channels() const { return channels_; }
    [[nodiscard]] float ceiling() const { return ceiling_; }
    // How hard it has worked so far: the frames it took down by a decibel or more (as far as
    // an ear would tell), and the smallest gain it gave.
    [[nodiscard]] long long framesLimited() const { return framesLimited_.load(); }
    [[nodiscard]] long long framesSeen() const { return framesSeen_.load(); }
    [[nodiscard]] float deepestGain() const { return deepestGain_.load(); }

private:
    // The gain a frame may have: the ceiling over its peak, never above 1.
    [[nodiscard]] float Allowed(const float* frame) const;

    int channels_;
    float ceiling_;
    float aim_;      // a hair under the ceiling: a sample times its gain, rounded, stays under it
    float release_;  // how much of the way back to 1 the gain is still short after a frame
    float envelope_ = 1.0f;
    // The last kLookAhead envelope values, their minima, and the frames waiting to go out.
    std::array<float, kLookAhead> envelopes_{};
    std::array<float, kLookAhead> minima_{};
    double minimaSum_ = static_cast<double>(kLookAhead);
    std::array<float, kLookAhead * kMostChannels> delayed_{};
    std::size_t at_ = 0;
    std::atomic<long long> framesLimited_{0};
    std::atomic<long long> framesSeen_{0};
    std::atomic<float> deepestGain_{1.0f};
};

}  // namespace engine
