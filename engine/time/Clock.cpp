/*
 * Steps real and scaled time once a frame: a stall of 1 s at scale 0.5 adds 1/3 s and 1/6 s.
 */
#include "engine/time/Clock.h"

#include <algorithm>

namespace engine {

void Clock::Advance(double realSeconds) {
    double real = std::clamp(realSeconds, 0.0, kMaximumDeltaTime);
    ++frame_;
    unscaledDelta_ = static_cast<float>(real);
    delta_ = static_cast<float>(real * scale_);
    unscaledTime_ += real;
    time_ += real * scale_;
}

}  // namespace engine
