#include "engine/audio/PeakLimiter.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kOneDecibelDown = 0.891f;

}  // namespace

PeakLimiter::PeakLimiter(int rate, int channels, float ceiling)
    : channels_(std::clamp(channels, 1, kMostChannels)),
      ceiling_(ceiling),
      aim_(ceiling * 0.99999f),
      release_(std::exp(-1.0f / (kReleaseSeconds * static_cast<float>(std::max(rate, 1))))) {
    envelopes_.fill(1.0f);
    minima_.fill(1.0f);
}

float PeakLimiter::Allowed(const float* frame) const {
    float peak = 0.0f;
    for (int c = 0; c < channels_; ++c)
        peak = std::max(peak, std::abs(frame[c]));
    return peak > aim_ ? aim_ / peak : 1.0f;
}

// Each frame: its envelope (the gain it may have, or the gain climbing back from the last
// peak, whichever is less), the least envelope of the look-ahead, and the mean of those
// least values over the look-ahead, which is the gain the oldest waiting frame goes out with.
// Every look-ahead whose least value enters that mean holds the oldest frame, so the mean is
// never above the oldest frame's own envelope: it reaches the ceiling at most.
void PeakLimiter::Process(float* samples, std::size_t frames) {
    const auto channels = static_cast<std::size_t>(channels_);
    long long limited = 0;
    float deepest = deepestGain_.load(std::memory_order_relaxed);
    for (std::size_t i = 0; i < frames; ++i) {
        float* frame = samples + i * channels;
        envelope_ = std::min(Allowed(frame), 1.0f - (1.0f - envelope_) * release_);
        envelopes_[at_] = envelope_;
        const float least = *std::min_element(envelopes_.begin(), envelopes_.end());
        minimaSum_ += static_cast<double>(least) - minima_[at_];
        minima_[at_] = least;
        std::copy(frame, frame + channels, delayed_.begin() + at_ * channels);

        const std::size_t oldest = (at_ + 1) % kLookAhead;
        const float mean = static_cast<float>(minimaSum_ / static_cast<double>(kLookAhead));
        // The oldest frame's own envelope bounds the mean already; taking it too keeps the
        // sum's rounding from lifting a frame past the ceiling.
        const float gain = std::min({1.0f, mean, envelopes_[oldest]});
        const float* out = delayed_.data() + oldest * channels;
        for (std::size_t c = 0; c < channels; ++c)
            frame[c] = out[c] * gain;
        if (gain < kOneDecibelDown) ++limited;
        deepest = std::min(deepest, gain);
        at_ = oldest;
    }
    framesSeen_.fetch_add(static_cast<long long>(frames), std::memory_order_relaxed);
    framesLimited_.fetch_add(limited, std::memory_order_relaxed);
    deepestGain_.store(deepest, std::memory_order_relaxed);
}

}  // namespace engine
