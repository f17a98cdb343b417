/*
 * Expands a recipe into timed notes, renders each one with Voice, and sums them into a stereo mix
 * and two effect sends. Render drives the work: Notes merges the recipe's own triggers with those
 * AddPattern makes from the placements, Echo and Reverb then add their output to the same mix, and
 * the tail is folded or cut before the peak is measured. One Pcg, seeded from the recipe, serves
 * the whole render, so the order of the notes decides which random numbers each one gets. Mono
 * works on a finished Stereo.
 */
#include "tools/synth/Synthesizer.h"

#include <algorithm>
#include <cmath>

#include "tools/common/ToolError.h"
#include "tools/synth/Pcg.h"
#include "tools/synth/RecipeParser.h"
#include "tools/synth/Reverb.h"
#include "tools/synth/Voice.h"

namespace tools {
namespace {

// Reverb and echo ring on this long after the last note; a loop's ringing wraps to its start.
constexpr double kTailSeconds = 3.0;
// One-shots open and close over these few milliseconds so that no clip starts or ends on a step.
constexpr double kFadeIn = 0.0005;
constexpr double kFadeOut = 0.004;

// Adds a Trigger for each note struck in bars fromBar to toBar, both included. At 120 beats a
// minute and 4 beats a bar, a bar lasts 2 s, so with 16 steps a bar each step lasts 0.125 s.
void AddPattern(const Recipe& recipe, const Pattern& pattern, const Placement& place,
                std::vector<Trigger>& out) {
    const Patch& patch = recipe.patches.at(pattern.patch);
    const double bar = recipe.beatsPerBar * 60.0 / recipe.tempo;
    const double step = bar / pattern.stepsPerBar;
    const int steps = static_cast<int>(pattern.steps.size());
    // Rounded up to whole bars so that each repeat starts on a bar line: 20 steps at 16 a bar give
    // 35 / 16 = 2 bars, the rest of the second one silent.
    const int patternBars = (steps + pattern.stepsPerBar - 1) / pattern.stepsPerBar;
    for (int b = place.fromBar; b <= place.toBar; b += patternBars) {
        for (int i = 0; i < steps; ++i) {
            const std::string& s = pattern.steps[static_cast<std::size_t>(i)];
            if (s == "." || s == "-") continue;
            double at = b * bar + i * step;
            // Cuts a pattern that is longer than its placement. The tiny slack stops rounding from
            // letting in a step that falls exactly on the closing bar line.
            if (at >= (place.toBar + 1) * bar - 1e-9) break;
            // Each "-" that follows adds a step, so "x - -" lasts 3 steps. The count stops at the
            // pattern's end, so a note is not held into the next repeat.
            int held = 1;
            while (i + held < steps && pattern.steps[static_cast<std::size_t>(i + held)] == "-")
                ++held;
            Trigger t;
            t.patch = pattern.patch;
            t.at = at;
            t.duration = held * step;
            t.line = pattern.line;
            if (s == "x" || s == "X") {
                t.frequency = patch.note;
                t.level = pattern.level * (s == "X" ? 1.0 : 0.75);
                out.push_back(t);
                continue;
            }
            t.level = pattern.level;
            // Names joined by "+" form a chord: one trigger for each, with the same time, length
            // and level. The result is dereferenced at once, so each part must be a name
            // NoteFrequency accepts.
            std::size_t start = 0;
            while (true) {
                std::size_t plus = s.find('+', start);
                t.frequency = *RecipeParser::NoteFrequency(
                    s.substr(start, plus == std::string::npos ? std::string::npos : plus - start));
                out.push_back(t);
                if (plus == std::string::npos) break;
                start = plus + 1;
            }
        }
    }
}

void Echo(const std::vector<float>& send, double time, double feedback, std::vector<float>& left,
          std::vector<float>& right) {
    auto delay = static_cast<std::size_t>(time * Synthesizer::kSampleRate);
    std::vector<float> line(send.size(), 0.0f);
    // The line holds only repeats, never the dry sound. With feedback 0.5 a sound comes back at 1,
    // 0.5, then 0.25 of its sent level.
    for (std::size_t i = delay; i < send.size(); ++i) {
        line[i] = static_cast<float>(send[i - delay] + feedback * line[i - delay]);
        // Each repeat leans to the other side.
        bool odd = ((i / delay) % 2) == 1;
        left[i] += line[i] * (odd ? 0.8f : 0.45f);
        right[i] += line[i] * (odd ? 0.45f : 0.8f);
    }
}

}  // namespace

std::vector<Trigger> Synthesizer::Notes(const Recipe& recipe) {
    std::vector<Trigger> notes = recipe.triggers;
    for (const Placement& place : recipe.placements)
        for (const Pattern& p : recipe.patterns)
            if (p.name == place.pattern) AddPattern(recipe, p, place, notes);
    return notes;
}

Stereo Synthesizer::Render(const Recipe& recipe) {
    const auto length = static_cast<std::size_t>(std::lround(recipe.length * kSampleRate));
    const std::size_t total = length + static_cast<std::size_t>(kTailSeconds * kSampleRate);
    Stereo mix{std::vector<float>(total, 0.0f), std::vector<float>(total, 0.0f)};
    std::vector<float> reverbSend(total, 0.0f), echoSend(total, 0.0f);

    Pcg random(recipe.seed);
    for (const Trigger& note : Notes(recipe)) {
        const Patch& patch = recipe.patches.at(note.patch);
        double at = note.at, level = note.level;
        // Draws happen only when the patch asks for them, so switching this on changes the random
        // numbers of whatever renders later. The clamp keeps the start from going negative, since
        // it becomes an unsigned index.
        if (patch.humanizeTime > 0) at = std::max(0.0, at + patch.humanizeTime * random.Bipolar());
        if (patch.humanizeLevel > 0) level *= 1.0 + patch.humanizeLevel * random.Bipolar();
        double frequency = note.frequency > 0 ? note.frequency : patch.note;
        std::vector<float> voice = Voice::Render(patch, frequency, note.duration, level, random);
        auto first = static_cast<std::size_t>(std::lround(at * kSampleRate));
        // Equal-power pan: -1 gives angle 0 and left only, 0 gives about 0.707 on both sides, and
        // 1 gives right only. The squared gains add up to 1, so loudness holds across the field.
        const double angle = (patch.pan + 1.0) * M_PI / 4.0;
        const auto gainL = static_cast<float>(std::cos(angle)),
                   gainR = static_cast<float>(std::sin(angle));
        for (std::size_t i = 0; i < voice.size() && first + i < total; ++i) {
            float v = voice[i];
            mix.left[first + i] += v * gainL;
            mix.right[first + i] += v * gainR;
            reverbSend[first + i] += v * static_cast<float>(patch.reverbSend);
            echoSend[first + i] += v * static_cast<float>(patch.echoSend);
        }
    }
    if (recipe.echoTime > 0)
        Echo(echoSend, recipe.echoTime, recipe.echoFeedback, mix.left, mix.right);
    if (recipe.reverbSize > 0)
        Reverb(recipe.reverbSize, recipe.reverbDamp).Process(reverbSend, mix.left, mix.right);

    for (std::vector<float>* channel : {&mix.left, &mix.right}) {
        std::vector<float>& c = *channel;
        if (recipe.loop) {
            // What rings past the end is heard again at the start of the next time round.
            for (std::size_t i = length; i < total; ++i)
                c[(i - length) % length] += c[i];
            c.resize(length);
        } else {
            // A one-shot loses whatever rings past its length. The fades come after the cut, so
            // they shape the edges that are really heard: 22 samples in and 176 out, with the
            // first and last sample at zero.
            c.resize(length);
            auto in = static_cast<std::size_t>(kFadeIn * kSampleRate);
            auto out = std::min(length, static_cast<std::size_t>(kFadeOut * kSampleRate));
            for (std::size_t i = 0; i < in && i < length; ++i)
                c[i] *= static_cast<float>(i) / in;
            for (std::size_t i = 0; i < out; ++i)
                c[length - 1 - i] *= static_cast<float>(i) / out;
        }
    }

    // Measured last, because folding and fading both change the peak. One scale serves both
    // channels, which keeps the stereo balance; a peak of 1.6 with 0.8 wanted halves everything.
    float peak = 0.0f;
    for (const auto* channel : {&mix.left, &mix.right})
        for (float v : *channel)
            peak = std::max(peak, std::abs(v));
    if (peak <= 1e-9f) throw ToolError(recipe.file, "the recipe renders silence");
    const auto scale = static_cast<float>(recipe.peak / peak);
    for (std::vector<float>* channel : {&mix.left, &mix.right})
        for (float& v : *channel)
            v *= scale;
    return mix;
}

std::vector<float> Synthesizer::Mono(const Stereo& stereo) {
    std::vector<float> mono(stereo.left.size());
    float peakIn = 0.0f, peakOut = 0.0f;
    for (std::size_t i = 0; i < mono.size(); ++i) {
        // Sides that differ lose level when averaged: 0.8 and 0.4 give 0.6, which is then scaled
        // back to 0.8. Sides that cancel completely stay silent.
        mono[i] = 0.5f * (stereo.left[i] + stereo.right[i]);
        peakIn = std::max({peakIn, std::abs(stereo.left[i]), std::abs(stereo.right[i])});
        peakOut = std::max(peakOut, std::abs(mono[i]));
    }
    // Keep the recipe's peak after folding to one channel.
    if (peakOut > 0)
        for (float& v : mono)
            v *= peakIn / peakOut;
    return mono;
}

}  // namespace tools
