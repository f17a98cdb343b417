#include "engine/platform/Settings.h"

#include <map>
#include <optional>
#include <sstream>
#include <variant>

#include "engine/core/ParseNumber.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

constexpr std::string_view kHeader = "# lastline settings 1";

using Value = std::variant<int, std::string>;

struct Store {
    std::map<std::string, Value, std::less<>> values;
    std::filesystem::path file;
    bool dirty = false;
    bool unreadable = false;
    std::string lastError;  // said once; the store keeps trying each frame until it works
};

Store& TheStore() {
    static Store store;
    return store;
}

// Keys and values sit on one line separated by a space: escape what would break that.
std::string Escape(std::string_view text) {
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

// Parses the whole file or nothing; `problem` says where it went wrong.
std::optional<std::map<std::string, Value, std::less<>>> Parse(const std::string& text,
                                                               std::string& problem) {
    std::map<std::string, Value, std::less<>> values;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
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
        std::size_t b = a == std::string::npos ? a : line.find(' ', a + 1);
        if (a != 1 || b == std::string::npos || (line[0] != 'i' && line[0] != 's')) {
            problem = "line " + std::to_string(number) + " is malformed";
            return std::nullopt;
        }
        auto key = Unescape(std::string_view(line).substr(2, b - 2));
        auto value = Unescape(std::string_view(line).substr(b + 1));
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

void MarkDirty() {
    TheStore().dirty = true;
}

}  // namespace

void Settings::Open(const std::filesystem::path& file) {
    Store& s = TheStore();
    s.values.clear();
    s.file = file;
    s.dirty = false;
    s.unreadable = false;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec) && !ec) return;

    std::string readError, problem;
    std::optional<std::string> text = ReadWholeFile(file, &readError);
    std::optional<std::map<std::string, Value, std::less<>>> parsed;
    if (text) parsed = Parse(*text, problem);
    if (parsed) {
        s.values = std::move(*parsed);
        return;
    }
    s.unreadable = true;
    std::string moveError;
    std::optional<std::filesystem::path> aside = MoveAside(file, ".bad", &moveError);
    Log::Warning("settings file ", file.string(), " is unreadable (", text ? problem : readError,
                 "); ", aside ? "moved to " + aside->string() : "left in place (" + moveError + ")",
                 ", starting with empty settings");
}

void Settings::UseMemory() {
    Store& s = TheStore();
    s.values.clear();
    s.file.clear();
    s.dirty = false;
    s.unreadable = false;
}

int Settings::GetInt(std::string_view key, int fallback) {
    const Store& s = TheStore();
    auto it = s.values.find(key);
    if (it == s.values.end()) return fallback;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : fallback;
}

void Settings::SetInt(std::string_view key, int value) {
    TheStore().values[std::string(key)] = value;
    MarkDirty();
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) {
    const Store& s = TheStore();
    auto it = s.values.find(key);
    if (it == s.values.end()) return std::string(fallback);
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(fallback);
}

void Settings::SetString(std::string_view key, std::string_view value) {
    TheStore().values[std::string(key)] = std::string(value);
    MarkDirty();
}

bool Settings::HasKey(std::string_view key) {
    return TheStore().values.contains(key);
}

void Settings::DeleteKey(std::string_view key) {
    Store& s = TheStore();
    auto it = s.values.find(key);
    if (it == s.values.end()) return;
    s.values.erase(it);
    MarkDirty();
}

void Settings::DeleteAll() {
    TheStore().values.clear();
    TheStore().unreadable = false;
    MarkDirty();
}

std::string Settings::Serialize() {
    std::string out(kHeader);
    out += '\n';
    for (const auto& [key, value] : TheStore().values) {
        if (const int* i = std::get_if<int>(&value)) {
            out += "i " + Escape(key) + ' ' + std::to_string(*i) + '\n';
        } else {
            out += "s " + Escape(key) + ' ' + Escape(std::get<std::string>(value)) + '\n';
        }
    }
    return out;
}

bool Settings::Save() {
    Store& s = TheStore();
    if (s.file.empty()) {
        s.dirty = false;
        return true;
    }
    std::string error;
    if (!WriteFileAtomically(s.file, Serialize(), &error)) {
        if (s.lastError.empty()) Log::Warning("settings not saved: ", error);
        s.lastError = error;
        return false;
    }
    s.lastError.clear();
    s.dirty = false;
    return true;
}

void Settings::FlushIfDirty() {
    if (TheStore().dirty) Save();
}

const std::filesystem::path& Settings::file() {
    return TheStore().file;
}

bool Settings::WasUnreadable() {
    return TheStore().unreadable;
}

}  // namespace engine
