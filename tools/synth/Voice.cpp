/*
 * Renders a single note sample by sample into its own buffer. Voice::Render sets up oscillators
 * and filters afresh for each note, then for each sample works out the pitch, sums the
 * oscillators, and applies drive, filters and envelope in that order. Glide::At supplies the
 * values that move during the note. The caller's Pcg is shared by reference, so start phases and
 * noise both advance it for the notes that follow.
 */
#include "tools/synth/Voice.h"

#include <cmath>

#include "tools/synth/Filter.h"

namespace tools {
namespace {

constexpr double kTwoPi = 2.0 * M_PI;

// Rounds off the step of a saw or square wave so it does not alias into a hiss.
double PolyBlep(double t, double dt) {
    // Just after the wrap the correction climbs from -1 back to 0, and just before it rises from 0
    // to 1. With dt 0.01, t = 0.005 gives -0.25 and t = 0.995 gives 0.25.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

class OscillatorState {
public:
    // Takes one random draw for the start phase, even for noise, so adding an oscillator to a
    // patch shifts the later draws.
    OscillatorState(const Oscillator& shape, Pcg& random)
        : shape_(shape), random_(random), phase_((random.Next() % 1000) / 1000.0) {}

    double Next(double frequency, double phaseShift) {
        double dt =
            frequency * shape_.ratio * std::pow(2.0, shape_.detune / 1200.0) / Voice::kSampleRate;
        // The shift moves only the point being read, not the stored phase, so FM cannot make the
        // pitch drift. Subtracting the floor brings negative values back into one cycle too.
        double t = phase_ + phaseShift;
        t -= std::floor(t);
        double out = 0.0;
        switch (shape_.wave) {
            case Wave::Sine:
                out = std::sin(kTwoPi * t);
                break;
            case Wave::Triangle:
                out = 4.0 * std::abs(t - 0.5) - 1.0;
                break;
            case Wave::Saw:
                out = 2.0 * t - 1.0 - PolyBlep(t, dt);
                break;
            case Wave::Square:
            case Wave::Pulse: {
                double w = shape_.wave == Wave::Square ? 0.5 : shape_.width;
                // Position measured from the falling edge at w, so that edge is smoothed like the
                // one at 0: t = 0.3 with w = 0.25 gives 0.05.
                double shifted = t + 1.0 - w;
                shifted -= std::floor(shifted);
                out = (t < w ? 1.0 : -1.0) + PolyBlep(t, dt) - PolyBlep(shifted, dt);
                break;
            }
            case Wave::Noise:
                out = random_.Bipolar();
                break;
            case Wave::PinkNoise: {
                // Three leaky sums of white noise: about -3 dB an octave.
                double white = random_.Bipolar();
                pink_[0] = 0.99765 * pink_[0] + white * 0.0990460;
                pink_[1] = 0.96300 * pink_[1] + white * 0.2965164;
                pink_[2] = 0.57000 * pink_[2] + white * 1.0526913;
                out = (pink_[0] + pink_[1] + pink_[2] + white * 0.1848) * 0.25;
                break;
            }
            case Wave::BrownNoise:
                brown_ = 0.98 * brown_ + 0.2 * random_.Bipolar();
                out = brown_ * 1.5;
                break;
        }
        phase_ += dt;
        phase_ -= std::floor(phase_);
        return out * shape_.level;
    }

private:
    Oscillator shape_;
    Pcg& random_;
    double phase_;
    double pink_[3] = {0, 0, 0};
    double brown_ = 0.0;
};

// A straight rise to 1, then an exponential fall towards sustain. Since exp(-4.6) is about 0.01, a
// sustain of 0.5 has come down to about 0.505 after the decay time. The release starts from the
// level reached at duration, so a note let go during its attack does not jump.
double EnvelopeAt(const Envelope& e, double t, double duration) {
    auto held = [&](double at) {
        if (at < e.attack) return at / e.attack;
        double d = at - e.attack;
        return e.sustain + (1.0 - e.sustain) * std::exp(-d * 4.6 / e.decay);
    };
    if (t < duration) return held(t);
    // -60 dB by the end of the release.
    return held(duration) * std::exp(-(t - duration) * 6.9 / e.release);
}

}  // namespace

// Moves by equal ratios when both ends are positive, so 200 to 800 passes 400 halfway. Otherwise
// the ratio is unusable and it moves in a straight line. With zero time it sits at end from the
// start.
double Glide::At(double t) const {
    if (time <= 0.0 || t >= time || start == end) return t >= time ? end : start;
    if (start > 0 && end > 0) return start * std::pow(end / start, t / time);
    return start + (end - start) * (t / time);
}

double Voice::SoundingTime(const Patch& patch, double duration) {
    return duration + patch.envelope.release;
}

std::vector<float> Voice::Render(const Patch& patch, double frequency, double duration,
                                 double level, Pcg& random) {
    auto count = static_cast<std::size_t>(SoundingTime(patch, duration) * kSampleRate);
    std::vector<float> out(count);
    std::vector<OscillatorState> oscillators;
    for (const Oscillator& o : patch.oscillators)
        oscillators.emplace_back(o, random);
    std::vector<Filter> filters;
    for (const FilterSpec& f : patch.filters)
        filters.emplace_back(f.kind, f.q);
    // Dividing by this keeps an input of 1 at 1 whatever the drive.
    const double driveNorm = patch.drive > 0 ? std::tanh(patch.drive) : 1.0;
    double fmPhase = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        double f = frequency * patch.pitch.At(t);
        if (patch.vibratoDepth > 0)
            f *=
                std::pow(2.0, patch.vibratoDepth / 12.0 * std::sin(kTwoPi * patch.vibratoRate * t));
        double shift = 0.0;
        if (patch.fmRatio > 0) {
            // fmIndex is in radians and Next takes its shift in cycles, hence the division. The
            // modulator's phase is accumulated because f can change from sample to sample.
            shift = patch.fmIndex.At(t) * std::sin(kTwoPi * fmPhase) / kTwoPi;
            fmPhase += f * patch.fmRatio / kSampleRate;
            fmPhase -= std::floor(fmPhase);
        }
        double x = 0.0;
        for (OscillatorState& o : oscillators)
            x += o.Next(f, shift);
        if (patch.drive > 0) x = std::tanh(patch.drive * x) / driveNorm;
        for (std::size_t k = 0; k < filters.size(); ++k)
            x = filters[k].Process(x, patch.filters[k].cutoff.At(t), kSampleRate);
        // The envelope comes after the drive, so a fading note gets quieter without its distortion
        // changing.
        out[i] =
            static_cast<float>(x * EnvelopeAt(patch.envelope, t, duration) * level * patch.level);
    }
    return out;
}

}  // namespace tools
