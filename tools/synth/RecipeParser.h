#pragma once
// Reads the recipe language of assets/sound/. One command a line; a word that starts with "#"
// starts a comment (so c#4 is a note):
//
//   length 0.4                 seed 7                 peak 0.8          loop
//   tempo 120   beats 4   bars 24
//   reverb size=0.6 damp=0.4   echo time=0.375 feedback=0.35
//   patch kick level=0.9 pan=0 reverb=0.1 echo=0 note=c2
//     osc sine level=1 ratio=1 detune=0 width=0.5      (sine tri saw square pulse noise pink brown)
//     pitch start=4 end=1 time=0.05                     (a glide of the note's frequency)
//     vibrato rate=5 depth=0.2                          (semitones)
//     fm ratio=1.5 index=3 end=0 time=0.2
//     env attack=0.001 decay=0.2 sustain=0 release=0.05
//     lowpass cutoff=800 end=200 time=0.3 q=0.7          (also highpass, bandpass)
//     drive amount=2
//     humanize time=0.004 level=0.1
//   end
//   play kick at=0 note=c2 dur=0.3 level=1               (or freq=55)
//   pattern riff patch=bass steps=8 level=0.8 : a2 - a2 c3 | e3 . d3 c3+e3
//   place riff bars=0-15
//
// Pattern steps: a note or a chord (c3+e3+g3), "." rest, "-" holds the step before, "x" a hit at
// the patch's note, "X" an accented hit; "|" only helps the eye. Every fault is reported with the
// file and line.

#include <filesystem>
#include <string>

#include "tools/synth/Recipe.h"

namespace tools {

class RecipeParser {
public:
    static Recipe ReadFile(const std::filesystem::path& path);
    static Recipe Read(const std::string& text, const std::string& file);
    // "a4" -> 440, "c#3", "eb2"; nothing for text that is not a note.
    static std::optional<double> NoteFrequency(const std::string& name);
};

}  // namespace tools
