/*
 * Turns script text into steps and a step back into its line. Read splits the text into lines and
 * the lines into words, checks the time and looks up the input, then leaves the arguments to a
 * StepReader, which writes them into the step. The first problem is returned in place of the
 * script, so a caller never gets half of one. Format goes the other way through the same word
 * tables, and its switch has to stay the mirror of the one in StepReader::Read.
 */
#include "game/scenario/ScenarioScript.h"

#include <array>
#include <cmath>
#include <optional>

#include "engine/core/ParseNumber.h"
#include "engine/core/Quoted.h"
#include "game/foundation/NumberText.h"

namespace game {
namespace {

using Action = ScriptStep::Action;

constexpr int kTimeDecimals = 6;
// What parts the words of a line. A carriage return is one: a word never ends in one that a
// written script would lose at the line's end.
constexpr std::string_view kBlanks = " \t\r";

struct Command {
    std::string_view word;
    Action action;
};

// Serves both ways: Read searches it by word and WordOf by action. A new input also needs its case
// in StepReader::Read and in Format, and its word in the list that the unknown-input message
// spells out.
constexpr std::array kCommands{
    Command{"tap", Action::Tap},     Command{"down", Action::Down},   Command{"move", Action::Move},
    Command{"up", Action::Up},       Command{"press", Action::Press}, Command{"key", Action::Key},
    Command{"wheel", Action::Wheel}, Command{"focus", Action::Focus}, Command{"quit", Action::Quit},
};

struct KeyWord {
    std::string_view word;
    engine::Key key;
};

constexpr std::array kKeys{
    KeyWord{"space", engine::Key::Space}, KeyWord{"escape", engine::Key::Escape},
    KeyWord{"f11", engine::Key::F11},     KeyWord{"enter", engine::Key::Return},
    KeyWord{"1", engine::Key::Digit1},    KeyWord{"2", engine::Key::Digit2},
    KeyWord{"3", engine::Key::Digit3},    KeyWord{"4", engine::Key::Digit4},
    KeyWord{"5", engine::Key::Digit5},    KeyWord{"r", engine::Key::R},
    KeyWord{"q", engine::Key::Q},         KeyWord{"e", engine::Key::E},
    KeyWord{"tab", engine::Key::Tab},     KeyWord{"p", engine::Key::P},
};
// This compares the number of entries alone, so it is up to the table to name no key twice.
static_assert(kKeys.size() == engine::kKeyCount, "every key has its word in a script");

// The words of the keys, for a line that names a wrong one.
std::string KeyWords() {
    std::string words;
    for (const KeyWord& k : kKeys)
        words += (words.empty() ? "" : ", ") + std::string(k.word);
    return words;
}

std::string_view WordOf(Action action) {
    for (const Command& c : kCommands) {
        if (c.action == action) return c.word;
    }
    // Reached only for an action that has no entry in the table.
    return "?";
}

std::optional<double> Seconds(std::string_view word) {
    std::optional<double> value = engine::ParseNumber<double>(word);
    if (!value || !std::isfinite(*value) || *value < 0.0) return std::nullopt;
    return value;
}

std::optional<float> Coordinate(std::string_view word) {
    std::optional<double> value = engine::ParseNumber<double>(word);
    if (!value) return std::nullopt;
    auto single = static_cast<float>(*value);
    // The test comes after the narrowing, so that it also refuses a number such as 1e39, which a
    // double can hold and a float cannot.
    if (!std::isfinite(single)) return std::nullopt;
    return single;
}

// Fills the step's arguments from the words after the command, or says what is wrong.
class StepReader {
public:
    // Keeps references to both arguments, so the step and the words must outlive the reader. Read
    // uses it as a temporary within one expression.
    StepReader(ScriptStep& step, const std::vector<std::string_view>& words)
        : step_(step), words_(words) {}

    std::optional<std::string> Read() {
        switch (step_.action) {
            case Action::Tap:
            case Action::Down:
            case Action::Move:
                return Point("X Y in world units");
            case Action::Wheel:
                return Point("DX DY, the wheel's scroll");
            case Action::Up:
            case Action::Quit:
                return Count(0, "nothing after it");
            case Action::Press:
                // Count has to come before any use of words_[3], since the line may end at the
                // input's word.
                if (auto problem = Count(1, "the name of a button")) return problem;
                return Button(words_[3]);
            case Action::Key:
                if (auto problem = Count(1, "the name of a key (" + KeyWords() + ")"))
                    return problem;
                for (const KeyWord& k : kKeys) {
                    if (k.word == words_[3]) {
                        step_.key = k.key;
                        return std::nullopt;
                    }
                }
                return "the key " + engine::Quoted(words_[3]) + " is not one of " + KeyWords();
            case Action::Focus:
                if (auto problem = Count(1, "lost or gained")) return problem;
                if (words_[3] != "lost" && words_[3] != "gained")
                    return "focus is lost or gained, not " + engine::Quoted(words_[3]);
                step_.focus = words_[3] == "gained";
                return std::nullopt;
        }
        return std::nullopt;
    }

private:
    std::optional<std::string> Count(std::size_t wanted, std::string_view what) const {
        // The first three words are "at", the time and the input, so the arguments begin at
        // words_[3]. Read turns away shorter lines beforehand; without that, this unsigned
        // difference would wrap round to a huge number.
        std::size_t given = words_.size() - 3;
        if (given == wanted) return std::nullopt;
        std::string message = std::string(WordOf(step_.action)) + " takes " + std::string(what);
        // Quotes the first word too many. In "at 1 up now" one argument is given and none wanted,
        // so words_[3], "now", is named.
        if (given > wanted) message += ", not " + engine::Quoted(words_[3 + wanted]);
        return message;
    }

    std::optional<std::string> Point(std::string_view what) {
        if (auto problem = Count(2, what)) return problem;
        std::optional<float> x = Coordinate(words_[3]);
        std::optional<float> y = Coordinate(words_[4]);
        if (!x || !y) {
            // Names the first of the two that failed: the second word is quoted only when the
            // first was a number.
            return engine::Quoted(words_[x ? 4 : 3]) + " is not a number (" +
                   std::string(WordOf(step_.action)) + " takes " + std::string(what) + ")";
        }
        step_.point = {*x, *y};
        return std::nullopt;
    }

    // Splits the path at its slashes: the last part is the button's name, and those before it are
    // its parents, in the order written. "a/b/c#2" gives the parents a and b, the name c and the
    // index 2.
    std::optional<std::string> Button(std::string_view path) {
        ButtonPath& button = step_.button;
        std::size_t start = 0;
        for (;;) {
            std::size_t slash = path.find('/', start);
            // At the last part slash is npos, and the oversized length makes substr run to the end
            // of the path.
            std::string_view part = path.substr(start, slash - start);
            // Catches a slash at either end of the path as well as two in a row.
            if (part.empty()) {
                return "the button " + engine::Quoted(path) +
                       " has an empty name between its slashes";
            }
            if (slash == std::string_view::npos) {
                button.name = part;
                break;
            }
            button.parents.emplace_back(part);
            start = slash + 1;
        }
        // Searches from the end, so a name may hold a '#' itself as long as a count follows:
        // "a#b#2" is the second "a#b". Without any '#' the index keeps its default.
        std::size_t hash = button.name.rfind('#');
        if (hash == std::string::npos) return std::nullopt;
        std::optional<int> index =
            engine::ParseNumber<int>(std::string_view(button.name).substr(hash + 1));
        // A '#' in first place would leave no name once the count is cut off.
        if (hash == 0 || !index || *index < 1) {
            return "the button " + engine::Quoted(path) +
                   " is NAME#K with K a count from 1, or a plain NAME";
        }
        button.index = *index;
        button.name.resize(hash);
        return std::nullopt;
    }

    ScriptStep& step_;
    const std::vector<std::string_view>& words_;
};

}  // namespace

// The views point into the text, which must outlive them. A break at the very end starts no
// further line, so "a\nb\n" gives two lines, while an empty line in the middle is kept and an
// empty text gives none.
std::vector<std::string_view> ScenarioScript::Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // A carriage return before the break belongs to the break, however many there are.
        while (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// The views point into the line passed in. "at 1 tap 3 4 # jump" gives five words; a blank or
// comment line gives none.
std::vector<std::string_view> ScenarioScript::Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        if (kBlanks.find(line[i]) != std::string_view::npos) {
            ++i;
            continue;
        }
        if (line[i] == '#') break;
        std::size_t end = line.find_first_of(kBlanks, i);
        if (end == std::string_view::npos) end = line.size();
        words.push_back(line.substr(i, end - i));
        i = end;
    }
    return words;
}

std::variant<Script, ScriptProblem> ScenarioScript::Read(std::string_view text) {
    Script script;
    int number = 0;
    for (std::string_view line : Lines(text)) {
        // Blank and comment lines are counted too, so the number is the line's place in the text.
        ++number;
        std::vector<std::string_view> words = Words(line);
        if (words.empty()) continue;
        auto problem = [number](std::string what) {
            return ScriptProblem{number, std::move(what)};
        };
        if (words[0] != "at")
            return problem("a line is 'at T INPUT ...', not " + engine::Quoted(words[0]) + " ...");
        if (words.size() < 3) return problem("'at' needs a time and an input");
        ScriptStep step;
        step.line = number;
        std::optional<double> at = Seconds(words[1]);
        if (!at)
            return problem("the time " + engine::Quoted(words[1]) + " is not seconds of 0 or more");
        step.at = *at;
        // Equal times are allowed, and such steps keep the order in which they were written.
        if (!script.empty() && step.at < script.back().at) {
            return problem("the time " + FormatTime(step.at) + " comes before " +
                           FormatTime(script.back().at) + " of line " +
                           std::to_string(script.back().line) + ": the lines go in time order");
        }
        const Command* command = nullptr;
        for (const Command& c : kCommands) {
            if (c.word == words[2]) command = &c;
        }
        if (!command) {
            return problem("unknown input " + engine::Quoted(words[2]) +
                           " (inputs: tap, down, move, up, press, key, wheel, focus, quit)");
        }
        step.action = command->action;
        if (std::optional<std::string> wrong = StepReader(step, words).Read())
            return problem(std::move(*wrong));
        // The step joins the script only when complete, so back() in the time check is the last
        // step that was accepted.
        script.push_back(std::move(step));
    }
    return script;
}

std::string ScenarioScript::FormatTime(double seconds) {
    return NumberText::Fixed(seconds, kTimeDecimals);
}

std::string ScenarioScript::Format(const ScriptStep& step) {
    std::string line = "at " + FormatTime(step.at) + ' ' + std::string(WordOf(step.action));
    // Coordinates are written in the shortest form rather than with fixed decimals as the time is,
    // so that they read back as the same floats.
    auto point = [&] {
        line += ' ';
        NumberText::AppendShortest(line, step.point.x);
        line += ' ';
        NumberText::AppendShortest(line, step.point.y);
    };
    switch (step.action) {
        case Action::Tap:
        case Action::Down:
        case Action::Move:
        case Action::Wheel:
            point();
            break;
        case Action::Press:
            // Parents go out in the order Button stored them, each followed by its slash, which
            // rebuilds the path.
            line += ' ';
            for (const std::string& parent : step.button.parents)
                line += parent + '/';
            line += step.button.name;
            // A name that holds a '#' itself keeps its count, or it would read as NAME#K.
            if (step.button.index != 1 || step.button.name.find('#') != std::string::npos)
                line += '#' + std::to_string(step.button.index);
            break;
        case Action::Key:
            for (const KeyWord& k : kKeys) {
                if (k.key == step.key) line += ' ' + std::string(k.word);
            }
            break;
        case Action::Focus:
            line += step.focus ? " gained" : " lost";
            break;
        case Action::Up:
        case Action::Quit:
            break;
    }
    return line;
}

}  // namespace game
