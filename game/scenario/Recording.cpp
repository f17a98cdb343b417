/*
 * Turns a recording into text and text back into a recording. Reading goes over the text twice:
 * the script reader takes the steps and passes over the marked lines as comments, then a second
 * pass hands the marked lines to a HeaderReader, which fills the same Recording and remembers the
 * one-time keys it has met. The first problem ends the read, and the search for missing keys comes
 * last, when the whole text has been seen. Writing is split: the header is formatted in one go,
 * the frame runs word by word, so that they can follow as the run goes on.
 */
#include "game/scenario/Recording.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/ParseNumber.h"
#include "engine/core/Quoted.h"
#include "game/monetization/standins/StandInChoice.h"

namespace game {
namespace {

// The shortest text that reads back as the same double.
std::string ExactSeconds(double value) {
    char text[40];
    // Seventeen significant digits are enough for any finite double, so the loop ends with an
    // exact text at the latest there. For 0.25, one digit gives 0.2, which reads back as another
    // number, and two digits give 0.25, which stops the loop.
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(text, sizeof text, "%.*g", precision, value);
        if (std::strtod(text, nullptr) == value) break;
    }
    return text;
}

void AppendLines(std::string& out, std::string_view key, std::string_view text) {
    for (std::string_view line : ScenarioScript::Lines(text)) {
        out += std::string(Recording::kMark) + ' ' + std::string(key);
        // An empty line is written as the bare mark and key, with no blank at its end. Read gives
        // it back as an empty value, so blank lines in the text survive.
        if (!line.empty()) out += ' ' + std::string(line);
        out += '\n';
    }
}

// Reads the extra lines into a recording.
class HeaderReader {
public:
    explicit HeaderReader(Recording& recording) : recording_(recording) {}

    // What is wrong with the extra line, if anything.
    std::optional<std::string> Line(std::string_view key, std::string_view value) {
        if (key == "version") {
            recording_.version = value;
            // The field is already set when a repeated key is found. That does no harm, as the
            // problem returned makes Read drop the whole recording.
            return Once("version");
        }
        if (key == "seed") {
            auto seed = engine::ParseNumber<std::uint32_t>(value);
            if (!seed) return "the seed " + engine::Quoted(value) + " is not a whole number";
            recording_.seed = *seed;
            return Once("seed");
        }
        if (key == "today") {
            auto date = engine::Date::Parse(value);
            if (!date) return "today " + engine::Quoted(value) + " is not a yyyy-mm-dd date";
            recording_.today = *date;
            return Once("today");
        }
        if (key == "scene") {
            if (value.empty()) return std::string("the scene has no name");
            recording_.scene = value;
            return Once("scene");
        }
        if (key == "level") {
            auto level = engine::ParseNumber<int>(value);
            if (!level || *level < 1)
                return "the level " + engine::Quoted(value) + " is not a level from 1";
            recording_.level = *level;
            return Once("level");
        }
        if (key == "difficulty") {
            if (value.empty()) return std::string("the difficulty has no name");
            recording_.difficulty = value;
            return Once("difficulty");
        }
        if (key == "ads") {
            // The name is checked against the enum here, but the recording keeps the text, which
            // FormatHeader writes back unchanged.
            if (!EnumFromName<StandInChoice::AdsOutcome>(value))
                return "the ads " + engine::Quoted(value) + " are not a test video's answer";
            recording_.ads = value;
            return Once("ads");
        }
        if (key == "store") {
            if (!EnumFromName<StandInChoice::StoreAnswer>(value))
                return "the store " + engine::Quoted(value) + " is not a test store's answer";
            recording_.store = value;
            return Once("store");
        }
        if (key == "state-every") {
            auto every = engine::ParseNumber<double>(value);
            if (!every || !std::isfinite(*every) || *every <= 0.0)
                return "state-every " + engine::Quoted(value) + " is not seconds above 0";
            recording_.stateEvery = *every;
            return Once("state-every");
        }
        if (key == "settings") {
            // This key may repeat, one line of the file each time, so it does not go through Once.
            // The line break that Lines took off is put back, which means a text without a final
            // break gains one: "a\nb" returns as "a\nb\n".
            recording_.settings += std::string(value) + '\n';
            return std::nullopt;
        }
        if (key == "save") {
            // The first save line makes the document, so a recording without one keeps an empty
            // optional. A save that is present but has no text writes no line, and so reads back
            // as no save.
            if (!recording_.save) recording_.save.emplace();
            *recording_.save += std::string(value) + '\n';
            return std::nullopt;
        }
        if (key == "frames") return Frames(value);
        return "unknown recording line " + engine::Quoted(key);
    }

    // Relies on Once having noted the keys. The other keys may be absent, the settings and frames
    // among them.
    std::optional<std::string> Missing() const {
        for (const char* key : {"version", "seed", "today", "scene"}) {
            if (!Seen(key)) return "the recording has no '#: " + std::string(key) + "' line";
        }
        return std::nullopt;
    }

private:
    std::optional<std::string> Once(const std::string& key) {
        if (Seen(key)) return "the recording says its " + key + " twice";
        seen_.push_back(key);
        return std::nullopt;
    }
    bool Seen(const std::string& key) const {
        for (const std::string& k : seen_) {
            if (k == key) return true;
        }
        return false;
    }

    // Adds the words of one line to the runs read so far, so a long run may go over several lines.
    // "0.5*3 0.5 0.25" becomes two runs: 0.5 four times and 0.25 once.
    std::optional<std::string> Frames(std::string_view value) {
        for (std::string_view word : ScenarioScript::Words(value)) {
            std::string_view length = word;
            std::int64_t count = 1;
            if (std::size_t star = word.find('*'); star != std::string_view::npos) {
                length = word.substr(0, star);
                auto n = engine::ParseNumber<std::int64_t>(word.substr(star + 1));
                if (!n || *n < 1)
                    return "the frames " + engine::Quoted(word) + " are not D*N with N from 1";
                count = *n;
            }
            auto delta = engine::ParseNumber<double>(length);
            if (!delta || !std::isfinite(*delta) || *delta < 0.0)
                return "the frame length " + engine::Quoted(word) + " is not seconds of 0 or more";
            std::vector<Recording::Run>& runs = recording_.frames;
            // Lengths are compared exactly, since a replay has to step the very same deltas. If
            // the joined count would pass the largest 64-bit number, a second run of the same
            // length is started instead.
            if (!runs.empty() && runs.back().delta == *delta &&
                runs.back().count <= INT64_MAX - count) {
                runs.back().count += count;
            } else {
                runs.push_back({*delta, count});
            }
        }
        return std::nullopt;
    }

    Recording& recording_;
    std::vector<std::string> seen_;
};

}  // namespace

std::string Recording::FormatHeader(const Recording& recording) {
    std::string out;
    // A value must be a single line: a break inside it would leave the rest on a line without the
    // mark, which the script reader would take for a step.
    auto line = [&out](std::string_view key, const std::string& value) {
        out += std::string(kMark) + ' ' + std::string(key) + ' ' + value + '\n';
    };
    line("version", recording.version);
    line("seed", std::to_string(recording.seed));
    line("today", recording.today.ToString());
    line("scene", recording.scene);
    if (recording.level) line("level", std::to_string(*recording.level));
    if (recording.difficulty) line("difficulty", *recording.difficulty);
    if (recording.ads) line("ads", *recording.ads);
    if (recording.store) line("store", *recording.store);
    if (recording.stateEvery) line("state-every", ExactSeconds(*recording.stateEvery));
    AppendLines(out, "settings", recording.settings);
    if (recording.save) AppendLines(out, "save", *recording.save);
    return out;
}

// A run of one frame drops its count. The runs 0.5 once and 0.25 three times give "#: frames 0.5"
// and then " 0.25*3".
std::string Recording::FramesWord(const Run& run, bool firstOnLine) {
    std::string word = firstOnLine ? std::string(kMark) + " frames " : " ";
    word += ExactSeconds(run.delta);
    if (run.count != 1) word += '*' + std::to_string(run.count);
    return word;
}

std::variant<Recording, ScriptProblem> Recording::Read(std::string_view text) {
    // The steps are read first, so a bad step is reported even when a bad marked line stands above
    // it.
    std::variant<Script, ScriptProblem> script = ScenarioScript::Read(text);
    if (auto* problem = std::get_if<ScriptProblem>(&script)) return *problem;
    Recording recording;
    recording.script = std::move(std::get<Script>(script));
    HeaderReader header(recording);
    int number = 0;
    // Both passes split the text with Lines, so their line numbers agree.
    for (std::string_view line : ScenarioScript::Lines(text)) {
        ++number;
        // The mark counts only at the very start of a line; behind a blank it is an ordinary
        // comment.
        if (!line.starts_with(kMark)) continue;
        std::string_view rest = line.substr(kMark.size());
        if (rest.empty() || rest.front() != ' ') {
            return ScriptProblem{number, "a recording line is '#: KEY VALUE'"};
        }
        rest.remove_prefix(1);
        // Only the first blank parts key from value. Further blanks belong to the value, which
        // keeps the indentation of a save or settings line.
        std::size_t space = rest.find(' ');
        std::string_view key = rest.substr(0, space);
        std::string_view value = space == std::string_view::npos ? "" : rest.substr(space + 1);
        if (std::optional<std::string> problem = header.Line(key, value))
            return ScriptProblem{number, std::move(*problem)};
    }
    if (std::optional<std::string> missing = header.Missing()) return ScriptProblem{0, *missing};
    return recording;
}

std::int64_t Recording::frameCount() const {
    std::int64_t total = 0;
    for (const Run& run : frames) {
        // Stops at the largest number instead of overflowing; the test subtracts so that it cannot
        // overflow itself. It counts on run counts not being negative, and Frames lets in none
        // below 1.
        if (total > INT64_MAX - run.count) return INT64_MAX;
        total += run.count;
    }
    return total;
}

}  // namespace game
