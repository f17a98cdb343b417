#pragma once
// One note of one patch: oscillators (or noise) through the pitch glide, vibrato and FM, then the
// drive, the filters and the amplitude envelope. Rendered on its own so that notes overlap freely.

#include <vector>

#include "tools/synth/Pcg.h"
#include "tools/synth/Recipe.h"

namespace tools {

class Voice {
public:
    static constexpr double kSampleRate = 44100.0;

    // The note's samples from its start until its release has died away.
    static std::vector<float> Render(const Patch& patch, double frequency, double duration,
                                     double level, Pcg& random);
    // How long a note of this duration sounds, release included.
    static double SoundingTime(const Patch& patch, double duration);
};

}  // namespace tools
