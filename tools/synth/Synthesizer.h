#pragma once
// Turns a recipe into samples: every note of every patch, the echo and reverb buses, the loop's
// tail wrapped onto its start, the soft edges of a one-shot, and the peak set to the recipe's.

#include <vector>

#include "tools/synth/Recipe.h"

namespace tools {

struct Stereo {
    std::vector<float> left;
    std::vector<float> right;
};

class Synthesizer {
public:
    static constexpr double kSampleRate = 44100.0;

    static Stereo Render(const Recipe& recipe);
    // Both channels averaged, for the mono effects.
    static std::vector<float> Mono(const Stereo& stereo);
    // The notes of the recipe's patterns, as placed in the song, with its own notes.
    static std::vector<Trigger> Notes(const Recipe& recipe);
};

}  // namespace tools
