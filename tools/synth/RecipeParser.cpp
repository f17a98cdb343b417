/*
 * Turns recipe text into a checked Recipe, or throws ToolError with the file and line at the first
 * fault. Each line is split into words, settings and steps, then handed to the top-level commands
 * or, between "patch" and "end", to the patch settings. Readers note the keys they ask for, and a
 * check after the command refuses the rest. References between patches, patterns and placements
 * are resolved only after the last line, so definitions may come in any order.
 */
#include "tools/synth/RecipeParser.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "tools/common/ToolError.h"

namespace tools {
namespace {

// One source line taken apart, before its meaning is known. An empty command marks a line that was
// blank or held only a comment.
struct Line {
    std::string command;
    std::vector<std::string> words;             // positional words after the command
    std::map<std::string, std::string> values;  // key=value words
    std::vector<std::string> steps;             // pattern steps after ":"
    int number = 0;
};

// Serves for a single Run, which moves the recipe out at the end. Whether patch_ holds a value is
// the parser's only mode: set means the lines belong to that patch, empty means they are top-level
// commands.
class Parser {
public:
    Parser(const std::string& text, const std::string& file) : text_(text) { recipe_.file = file; }

    Recipe Run() {
        std::istringstream in(text_);
        std::string raw;
        int number = 0;
        while (std::getline(in, raw)) {
            ++number;
            Line line = Split(raw, number);
            if (line.command.empty()) continue;
            if (patch_)
                PatchLine(line);
            else
                TopLine(line);
        }
        // The number is that of the last line read, since a missing "end" shows only when the text
        // runs out.
        if (patch_) Fail(number, "patch \"" + patch_->name + "\" has no \"end\"");
        Finish();
        return std::move(recipe_);
    }

private:
    [[noreturn]] void Fail(int line, const std::string& what) const {
        throw ToolError(recipe_.file + ":" + std::to_string(line), what);
    }

    // The first word is the command, and a ":" standing alone switches the rest of the line to
    // steps. So "pattern riff patch=bass : a2 - | c3" gives the word riff, the value patch=bass
    // and the steps a2, - and c3.
    Line Split(std::string raw, int number) const {
        // "#" opens a comment only as a word of its own start, since sharps are written c#4.
        for (std::size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] == '#' && (i == 0 || raw[i - 1] == ' ' || raw[i - 1] == '\t')) {
                raw.resize(i);
                break;
            }
        }
        Line line;
        line.number = number;
        std::istringstream words(raw);
        std::string word;
        bool inSteps = false;
        while (words >> word) {
            if (line.command.empty()) {
                line.command = word;
            } else if (inSteps) {
                if (word != "|") line.steps.push_back(word);
            } else if (word == ":") {
                inSteps = true;
            } else if (std::size_t eq = word.find('='); eq != std::string::npos) {
                // Only the first "=" divides the word, so a=b=c has the key a and the value b=c. A
                // missing key or value is refused here, which means that later readers never meet
                // an empty value.
                std::string key = word.substr(0, eq);
                if (key.empty() || eq + 1 == word.size())
                    Fail(number, "\"" + word + "\" is not key=value");
                if (!line.values.emplace(key, word.substr(eq + 1)).second)
                    Fail(number, "\"" + key + "\" is given twice");
            } else {
                line.words.push_back(word);
            }
        }
        return line;
    }

    double Number(const Line& line, const std::string& text, const std::string& what) const {
        char* end = nullptr;
        double value = std::strtod(text.c_str(), &end);
        // strtod stops at the first character it cannot use, so the end must be the terminator:
        // "3x" fails, as does empty text. The finite test refuses "inf", "nan" and overflows such
        // as 1e999, which would otherwise slip through as numbers.
        if (end == text.c_str() || *end != '\0' || !std::isfinite(value))
            Fail(line.number, what + " \"" + text + "\" is not a number");
        return value;
    }

    // A key=value number, or the fallback when the key is absent.
    double Value(const Line& line, const std::string& key, double fallback, double low = -1e9,
                 double high = 1e9) {
        // The key is noted before the lookup, so it counts as known to the command whether or not
        // the line gives it. The fallback is returned without the range check, and both limits are
        // themselves allowed values.
        known_.insert(key);
        auto it = line.values.find(key);
        if (it == line.values.end()) return fallback;
        double v = Number(line, it->second, key);
        if (v < low || v > high)
            Fail(line.number,
                 key + "=" + it->second + " lies outside " + Text(low) + ".." + Text(high));
        return v;
    }

    // Like Value, but the setting is a note name, so its range is whatever NoteFrequency accepts.
    // The fallback is a frequency in Hz.
    double Frequency(const Line& line, const std::string& key, double fallback) {
        known_.insert(key);
        auto it = line.values.find(key);
        if (it == line.values.end()) return fallback;
        std::optional<double> f = RecipeParser::NoteFrequency(it->second);
        if (!f) Fail(line.number, "\"" + it->second + "\" is not a note such as a4, c#3 or eb2");
        return *f;
    }

    static std::string Text(double v) {
        std::ostringstream out;
        out << v;
        return out.str();
    }

    // Every key the command did not read is a misspelling that would silently do nothing.
    void CheckKeys(const Line& line) {
        for (const auto& [key, value] : line.values)
            if (!known_.count(key))
                Fail(line.number, "\"" + line.command + "\" has no setting \"" + key + "\"");
        // Emptied for the next line, otherwise a key read by one command would be accepted on a
        // later one that ignores it.
        known_.clear();
    }

    // For commands such as "tempo 120" whose number stands alone. It reads no keys, so any
    // key=value on such a line is refused by CheckKeys afterwards.
    double Single(const Line& line, double low, double high) const {
        if (line.words.size() != 1) Fail(line.number, "\"" + line.command + "\" takes one number");
        double v = Number(line, line.words[0], line.command);
        if (v < low || v > high)
            Fail(line.number, line.command + " " + line.words[0] + " lies outside " + Text(low) +
                                  ".." + Text(high));
        return v;
    }

    void TopLine(const Line& line) {
        const std::string& c = line.command;
        if (c == "length") {
            recipe_.length = Single(line, 0.01, 600);
        } else if (c == "seed") {
            // The limit of 4e9 stays below 2^32, so the value fits a 32-bit unsigned; a fraction
            // is dropped.
            recipe_.seed = static_cast<unsigned>(Single(line, 0, 4e9));
        } else if (c == "peak") {
            // Peaks from 1 to 10 are let through here so that Finish can refuse them with a
            // message about clipping rather than about a range.
            recipe_.peak = Single(line, 0.05, 10);
        } else if (c == "loop") {
            recipe_.loop = true;
        } else if (c == "tempo") {
            recipe_.tempo = Single(line, 20, 300);
        } else if (c == "beats") {
            recipe_.beatsPerBar = static_cast<int>(Single(line, 1, 16));
        } else if (c == "bars") {
            recipe_.bars = static_cast<int>(Single(line, 1, 512));
        } else if (c == "reverb") {
            // A plain "reverb" already switches the bus on, with size 0.5. The lower limit keeps a
            // given size above 0, the value that stands for no reverb; echo time below works the
            // same way.
            recipe_.reverbSize = Value(line, "size", 0.5, 0.05, 0.98);
            recipe_.reverbDamp = Value(line, "damp", 0.3, 0, 1);
        } else if (c == "echo") {
            recipe_.echoTime = Value(line, "time", 0.25, 0.01, 2);
            recipe_.echoFeedback = Value(line, "feedback", 0.3, 0, 0.95);
        } else if (c == "patch") {
            StartPatch(line);
        } else if (c == "play") {
            Play(line);
        } else if (c == "pattern") {
            AddPattern(line);
        } else if (c == "place") {
            Place(line);
        } else {
            Fail(line.number, "unknown command \"" + c + "\"");
        }
        // This has to come after the branch above, because the readers called there fill the set
        // of known keys.
        CheckKeys(line);
    }

    // Opens a patch that is kept apart from the recipe until its "end". Patches cannot nest, since
    // a "patch" line inside another one reaches PatchLine and is refused there as unknown.
    void StartPatch(const Line& line) {
        if (line.words.size() != 1) Fail(line.number, "patch needs one name");
        if (recipe_.patches.count(line.words[0]))
            Fail(line.number, "patch \"" + line.words[0] + "\" is defined twice");
        patch_ = Patch{};
        patch_->name = line.words[0];
        patch_->level = Value(line, "level", 1, 0, 4);
        patch_->pan = Value(line, "pan", 0, -1, 1);
        patch_->reverbSend = Value(line, "reverb", 0, 0, 1);
        patch_->echoSend = Value(line, "echo", 0, 0, 1);
        // The fresh patch supplies its own default note as the fallback, so it must exist before
        // this line.
        patch_->note = Frequency(line, "note", patch_->note);
    }

    // The end falls back to the start, so a line with only the start key holds one constant value.
    // "lowpass cutoff=800 end=200 time=0.3" gives 800, 200 and 0.3, while "lowpass cutoff=800"
    // gives 800, 800 and 0.
    Glide ReadGlide(const Line& line, const std::string& startKey, double fallback, double low,
                    double high) {
        Glide g;
        g.start = Value(line, startKey, fallback, low, high);
        g.end = Value(line, "end", g.start, low, high);
        g.time = Value(line, "time", 0, 0, 60);
        return g;
    }

    // Oscillators and filters add up in the order written. The other settings replace what was
    // there, and a repeated line starts again from the defaults: a second "env" that gives only
    // decay puts attack back to 0.002.
    void PatchLine(const Line& line) {
        const std::string& c = line.command;
        Patch& p = *patch_;
        if (c == "end") {
            if (p.oscillators.empty()) Fail(line.number, "patch \"" + p.name + "\" has no osc");
            // p refers to the patch inside patch_, so it is copied into the recipe before the
            // reset, which also returns the parser to top-level commands.
            recipe_.patches[p.name] = p;
            patch_.reset();
            return;
        }
        if (c == "osc") {
            static const std::map<std::string, Wave> kWaves = {
                {"sine", Wave::Sine},      {"tri", Wave::Triangle},    {"saw", Wave::Saw},
                {"square", Wave::Square},  {"pulse", Wave::Pulse},     {"noise", Wave::Noise},
                {"pink", Wave::PinkNoise}, {"brown", Wave::BrownNoise}};
            if (line.words.size() != 1 || !kWaves.count(line.words[0]))
                Fail(line.number, "osc needs one of sine tri saw square pulse noise pink brown");
            Oscillator o;
            o.wave = kWaves.at(line.words[0]);
            o.level = Value(line, "level", 1, 0, 4);
            o.ratio = Value(line, "ratio", 1, 0.01, 32);
            o.detune = Value(line, "detune", 0, -1200, 1200);
            o.width = Value(line, "width", 0.5, 0.02, 0.98);
            p.oscillators.push_back(o);
        } else if (c == "pitch") {
            p.pitch = ReadGlide(line, "start", 1, 0.01, 64);
        } else if (c == "vibrato") {
            p.vibratoRate = Value(line, "rate", 5, 0, 40);
            p.vibratoDepth = Value(line, "depth", 0.2, 0, 12);
        } else if (c == "fm") {
            p.fmRatio = Value(line, "ratio", 1, 0.01, 32);
            p.fmIndex = ReadGlide(line, "index", 1, 0, 50);
        } else if (c == "env") {
            p.envelope.attack = Value(line, "attack", 0.002, 0.0002, 20);
            p.envelope.decay = Value(line, "decay", 0.1, 0.001, 20);
            p.envelope.sustain = Value(line, "sustain", 1, 0, 1);
            p.envelope.release = Value(line, "release", 0.05, 0.002, 20);
        } else if (c == "lowpass" || c == "highpass" || c == "bandpass") {
            FilterSpec f;
            f.kind = c == "lowpass"    ? FilterKind::LowPass
                     : c == "highpass" ? FilterKind::HighPass
                                       : FilterKind::BandPass;
            f.cutoff = ReadGlide(line, "cutoff", 1000, 10, 20000);
            f.q = Value(line, "q", 0.707, 0.3, 30);
            p.filters.push_back(f);
        } else if (c == "drive") {
            p.drive = Value(line, "amount", 1, 0, 50);
        } else if (c == "humanize") {
            p.humanizeTime = Value(line, "time", 0.003, 0, 0.1);
            p.humanizeLevel = Value(line, "level", 0.1, 0, 0.9);
        } else {
            Fail(line.number, "unknown patch setting \"" + c + "\"");
        }
        CheckKeys(line);
    }

    // The patch name is only stored here and looked up in Finish, together with the line number
    // needed to report it.
    void Play(const Line& line) {
        if (line.words.size() != 1) Fail(line.number, "play needs one patch name");
        Trigger t;
        t.patch = line.words[0];
        t.line = line.number;
        t.at = Value(line, "at", 0, 0, 600);
        t.frequency = Frequency(line, "note", 0);
        // The note's frequency is the fallback, so freq wins when both are given: "note=a4
        // freq=55" plays at 55. With neither, the frequency stays 0.
        t.frequency = Value(line, "freq", t.frequency, 0, 20000);
        t.duration = Value(line, "dur", 0.1, 0.001, 600);
        t.level = Value(line, "level", 1, 0, 4);
        recipe_.triggers.push_back(t);
    }

    void AddPattern(const Line& line) {
        if (line.words.size() != 1) Fail(line.number, "pattern needs one name");
        Pattern p;
        p.name = line.words[0];
        p.line = line.number;
        // patch= holds text, so it bypasses Value and has to be noted as known by hand.
        known_.insert("patch");
        auto patch = line.values.find("patch");
        if (patch == line.values.end()) Fail(line.number, "pattern needs patch=");
        p.patch = patch->second;
        p.stepsPerBar = static_cast<int>(Value(line, "steps", 16, 1, 64));
        p.level = Value(line, "level", 1, 0, 4);
        p.steps = line.steps;
        if (p.steps.empty()) Fail(line.number, "pattern has no steps after \":\"");
        for (const std::string& s : p.steps)
            CheckStep(line, s);
        // Placements refer to patterns by name alone, so two with the same name could not be told
        // apart.
        for (const Pattern& other : recipe_.patterns)
            if (other.name == p.name)
                Fail(line.number, "pattern \"" + p.name + "\" is defined twice");
        recipe_.patterns.push_back(p);
    }

    // A step that is not one of the four signs is cut at each "+", and every piece must be a note.
    // For "c3+" the second piece starts at 3, equal to the size; the loop still takes it, finds
    // empty text and refuses the step.
    void CheckStep(const Line& line, const std::string& step) const {
        if (step == "." || step == "-" || step == "x" || step == "X") return;
        std::size_t start = 0;
        while (start <= step.size()) {
            std::size_t plus = step.find('+', start);
            std::string note =
                step.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
            if (!RecipeParser::NoteFrequency(note))
                Fail(line.number,
                     "step \"" + step + "\" is not a note, chord, \".\", \"-\", x or X");
            if (plus == std::string::npos) break;
            start = plus + 1;
        }
    }

    // Bars count from 0 and both ends are included, so "bars=0-15" covers sixteen bars and
    // "bars=5" just one.
    void Place(const Line& line) {
        if (line.words.size() != 1) Fail(line.number, "place needs one pattern name");
        known_.insert("bars");
        auto bars = line.values.find("bars");
        if (bars == line.values.end()) Fail(line.number, "place needs bars=FROM-TO");
        Placement p;
        p.pattern = line.words[0];
        p.line = line.number;
        std::string text = bars->second;
        // Without a dash, the first part is the whole text. A leading dash, as in "-1", leaves it
        // empty, which Number refuses.
        std::size_t dash = text.find('-');
        p.fromBar = static_cast<int>(Number(line, text.substr(0, dash), "bars"));
        p.toBar = dash == std::string::npos
                      ? p.fromBar
                      : static_cast<int>(Number(line, text.substr(dash + 1), "bars"));
        if (p.fromBar < 0 || p.toBar < p.fromBar)
            Fail(line.number, "bars=" + text + " is not FROM-TO");
        recipe_.placements.push_back(p);
    }

    // Cross-checks that need the whole file.
    void Finish() {
        // A play or pattern line may stand above the patch it names, which is why these lookups
        // wait until now.
        for (const Trigger& t : recipe_.triggers)
            if (!recipe_.patches.count(t.patch)) Fail(t.line, "no patch \"" + t.patch + "\"");
        for (const Pattern& p : recipe_.patterns)
            if (!recipe_.patches.count(p.patch)) Fail(p.line, "no patch \"" + p.patch + "\"");
        for (const Placement& pl : recipe_.placements) {
            bool found = false;
            for (const Pattern& p : recipe_.patterns)
                found = found || p.name == pl.pattern;
            if (!found) Fail(pl.line, "no pattern \"" + pl.pattern + "\"");
            // With 24 bars the last valid one is 23. When no bar count is given this is skipped,
            // but a placement that got here has a pattern, so the recipe counts as a song and
            // fails below for lack of bars.
            if (recipe_.bars > 0 && pl.toBar >= recipe_.bars)
                Fail(pl.line,
                     "bars reach past the song's " + std::to_string(recipe_.bars) + " bars");
        }
        // Any one of tempo, bars or a pattern makes the recipe a song, and then both tempo and
        // bars are required.
        bool song = recipe_.tempo > 0 || recipe_.bars > 0 || !recipe_.patterns.empty();
        if (song) {
            if (recipe_.tempo <= 0 || recipe_.bars <= 0)
                Fail(0, "a song needs both tempo and bars");
            // 24 bars of 4 beats at tempo 120 last 24 * 4 * 60 / 120 = 48 seconds. A length in the
            // file is optional for a song and must agree with this to within a millionth of a
            // second.
            double songLength = recipe_.bars * recipe_.beatsPerBar * 60.0 / recipe_.tempo;
            if (recipe_.length > 0 && std::abs(recipe_.length - songLength) > 1e-6)
                Fail(0,
                     "length differs from bars x beats at the tempo (" + Text(songLength) + " s)");
            recipe_.length = songLength;
        }
        if (recipe_.length <= 0) Fail(0, "no length");
        if (recipe_.peak >= 1.0)
            Fail(0, "peak " + Text(recipe_.peak) + " would clip (it must be below 1)");
        if (recipe_.triggers.empty() && recipe_.placements.empty())
            Fail(0, "nothing plays: no play and no place");
    }

    // Only a reference, so the caller's text must outlive the parser.
    const std::string& text_;
    Recipe recipe_;
    std::optional<Patch> patch_;
    // Keys the current line's command has asked for so far.
    std::set<std::string> known_;
};

}  // namespace

// Binary mode passes carriage returns through unchanged; they do no harm because Split treats them
// as space between words.
Recipe RecipeParser::ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ToolError(path.string(), "cannot read the recipe");
    std::ostringstream text;
    text << in.rdbuf();
    return Read(text.str(), path.string());
}

Recipe RecipeParser::Read(const std::string& text, const std::string& file) {
    return Parser(text, file).Run();
}

// Letters are lower case and octaves run from 0 to 8. For "c#3" the semitone is 1, the note number
// 12 * 4 + 1 = 49, and the result 440 * 2^(-20/12), about 138.6 Hz. An accidental may cross the
// octave: cb4 gives 59, the same as b3.
std::optional<double> RecipeParser::NoteFrequency(const std::string& name) {
    static const std::map<char, int> kSemitone = {{'c', 0}, {'d', 2}, {'e', 4}, {'f', 5},
                                                  {'g', 7}, {'a', 9}, {'b', 11}};
    if (name.size() < 2 || !kSemitone.count(name[0])) return std::nullopt;
    int semitone = kSemitone.at(name[0]);
    std::size_t i = 1;
    if (name[i] == '#') {
        ++semitone;
        ++i;
    } else if (name[i] == 'b' && name.size() > 2) {
        --semitone;
        ++i;
    }
    // Exactly one character, the octave digit, must remain. The length is tested first, so "e#" is
    // refused before anything past its end is read.
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') return std::nullopt;
    int octave = name[i] - '0';
    int midi = 12 * (octave + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

}  // namespace tools
