/*
 * Turns keys already sorted by time into the value or sprite of one moment, keeping nothing
 * between calls.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace engine {

float AnimationClip::Sample(const std::vector<AnimationKey>& keys, float time, float rest) {
    if (keys.empty()) return rest;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const AnimationKey& k) { return t < k.time; });
    auto prev = next - 1;
    float span = next->time - prev->time;
    // Keys (0, 0) and (2, 10) at time 0.5 give f = 0.25 and a value of 2.5.
    float f = span > 0.0f ? (time - prev->time) / span : 1.0f;
    return prev->value + (next->value - prev->value) * f;
}

// The first frame also shows before its own time.
const std::string* AnimationClip::SampleFrame(const std::vector<FrameKey>& frames, float time) {
    if (frames.empty()) return nullptr;
    const std::string* shown = &frames.front().sprite;
    for (const FrameKey& f : frames) {
        if (f.time > time) break;
        shown = &f.sprite;
    }
    return shown;
}

}  // namespace engine
