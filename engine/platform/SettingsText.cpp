/*
 * Turns the settings map into lines of text and back. Format escapes keys and texts so that a raw
 * space or line break is always a separator; Parse splits on those separators first and unescapes
 * the pieces afterwards. The two escape helpers must therefore stay exact inverses of each other.
 */
#include "engine/platform/SettingsText.h"

#include "engine/core/ParseNumber.h"

namespace engine {
namespace {

// Keys and values sit on one line separated by a space: escape what would break that.
std::string Escape(std::string_view text) {
    // The backslash is escaped too, so a text that really holds a backslash followed by s comes
    // back as those two characters and not as a space.
    std::string out;
    for (char ch : text) {
        switch (ch) {
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case ' ':
                out += "\\s";
                break;
            default:
                out += ch;
        }
    }
    return out;
}

std::optional<std::string> Unescape(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // A backslash at the very end has nothing to escape and fails the whole text.
        if (++i == text.size()) return std::nullopt;
        switch (text[i]) {
            case '\\':
                out += '\\';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 's':
                out += ' ';
                break;
            default:
                return std::nullopt;
        }
    }
    return out;
}

}  // namespace

std::optional<SettingsText::Values> SettingsText::Parse(std::string_view text,
                                                        std::string& problem) {
    Values values;
    int number = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // The last line may lack its line break; `start` then moves past the end and the loop
        // stops.
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        if (number == 1) {
            if (line != kHeader) {
                problem = "line 1 is not a settings header";
                return std::nullopt;
            }
            continue;
        }
        if (line.empty()) continue;
        std::size_t a = line.find(' ');
        // For "i Sound 1", a is 1 and b is 7, so the key is the five characters from 2 and the
        // value starts at 8.
        std::size_t b = a == std::string_view::npos ? a : line.find(' ', a + 1);
        if (a != 1 || b == std::string_view::npos || (line[0] != 'i' && line[0] != 's')) {
            problem = "line " + std::to_string(number) + " is malformed";
            return std::nullopt;
        }
        std::optional<std::string> key = Unescape(line.substr(2, b - 2));
        // An empty text is valid: its line ends with the second space, and this piece is empty.
        std::optional<std::string> value = Unescape(line.substr(b + 1));
        if (!key || !value || key->empty()) {
            problem = "line " + std::to_string(number) + " has a bad escape";
            return std::nullopt;
        }
        if (line[0] == 'i') {
            std::optional<int> v = ParseNumber<int>(*value);
            if (!v) {
                problem = "line " + std::to_string(number) + " has a bad number";
                return std::nullopt;
            }
            // A key that appears twice keeps its later value, even if the type differs.
            values[*key] = *v;
        } else {
            values[*key] = *value;
        }
    }
    if (number == 0) {
        problem = "the file is empty";
        return std::nullopt;
    }
    return values;
}

std::string SettingsText::Format(const Values& values) {
    std::string out(kHeader);
    out += '\n';
    // The map is sorted by key, so equal values always give the same text, whatever order they
    // were set in.
    for (const auto& [key, value] : values) {
        if (const int* i = std::get_if<int>(&value)) {
            out += "i " + Escape(key) + ' ' + std::to_string(*i) + '\n';
        } else {
            out += "s " + Escape(key) + ' ' + Escape(std::get<std::string>(value)) + '\n';
        }
    }
    return out;
}

}  // namespace engine
