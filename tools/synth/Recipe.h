#pragma once
// A sound recipe as read from assets/sound/: instruments ("patches"), the notes they play, and
// for music the patterns and where they go in the song. Plain data; RecipeParser fills it and
// Synthesizer turns it into samples.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tools {

enum class Wave { Sine, Triangle, Saw, Square, Pulse, Noise, PinkNoise, BrownNoise };

struct Oscillator {
    Wave wave = Wave::Sine;
    double level = 1.0;
    double ratio = 1.0;   // frequency multiplier over the note (octaves, partials)
    double detune = 0.0;  // cents
    double width = 0.5;   // pulse width
};

// A value that glides exponentially from `start` to `end` over `time` seconds, then holds.
struct Glide {
    double start = 1.0;
    double end = 1.0;
    double time = 0.0;
    [[nodiscard]] double At(double t) const;
};

enum class FilterKind { LowPass, HighPass, BandPass };

struct FilterSpec {
    FilterKind kind = FilterKind::LowPass;
    Glide cutoff;  // Hz
    double q = 0.707;
};

struct Envelope {
    double attack = 0.002;
    double decay = 0.1;
    double sustain = 1.0;
    double release = 0.05;
};

struct Patch {
    std::string name;
    std::vector<Oscillator> oscillators;
    Glide pitch;  // ratio over the note's frequency
    double vibratoRate = 0.0;
    double vibratoDepth = 0.0;  // semitones
    double fmRatio = 0.0;       // 0: no frequency modulation
    Glide fmIndex{0.0, 0.0, 0.0};
    Envelope envelope;
    std::vector<FilterSpec> filters;
    double drive = 0.0;  // tanh saturation before the envelope
    double level = 1.0;
    double pan = 0.0;  // -1 left .. 1 right
    double reverbSend = 0.0;
    double echoSend = 0.0;
    double note = 261.6256;  // the pitch of a drum hit "x"
    double humanizeTime = 0.0;
    double humanizeLevel = 0.0;
};

struct Trigger {
    std::string patch;
    double at = 0.0;
    double frequency = 261.6256;
    double duration = 0.1;
    double level = 1.0;
    int line = 0;
};

struct Pattern {
    std::string name;
    std::string patch;
    int stepsPerBar = 16;
    double level = 1.0;
    std::vector<std::string> steps;
    int line = 0;
};

struct Placement {
    std::string pattern;
    int fromBar = 0;
    int toBar = 0;  // inclusive
    int line = 0;
};

struct Recipe {
    std::string file;
    double length = 0.0;  // seconds; for songs bars x beats at the tempo
    unsigned seed = 1;
    double peak = 0.89;
    bool loop = false;  // music: the tail wraps onto the start so the loop is seamless
    double tempo = 0.0;
    int beatsPerBar = 4;
    int bars = 0;
    double reverbSize = 0.0;  // 0: no reverb bus
    double reverbDamp = 0.3;
    double echoTime = 0.0;  // 0: no echo bus
    double echoFeedback = 0.3;
    std::map<std::string, Patch> patches;
    std::vector<Trigger> triggers;
    std::vector<Pattern> patterns;
    std::vector<Placement> placements;
};

}  // namespace tools
