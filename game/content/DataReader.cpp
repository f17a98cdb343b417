#include "game/content/DataReader.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Quoted.h"

namespace game {
namespace {

// Longest picture of a non-text value in a message, counted in bytes and including the closing
// dots.
constexpr std::size_t kShownLength = 40;

// The replace handler puts a substitute character where the text is not valid UTF-8; the default
// handler would throw while a message is being built.
std::string Written(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Writes the start of `value` as JSON writes it, and no more than a message shows: a list of a
// million entries, a long text or a value nested deep is cut where the picture is full, never
// written out whole first.
void Preview(const nlohmann::json& value, std::string& out, int depth) {
    // The limit may be overshot by the last piece written. That is intended: a length above
    // kShownLength is how Shown knows that something was cut.
    if (out.size() > kShownLength) return;
    // Bounds the recursion, since brackets nested deep could add few characters per level.
    if (depth > 8) {
        out += "...";
        return;
    }
    if (value.is_string()) {
        // One byte more than the limit is kept, so a long text still overflows it and gets its
        // dots. The cut may split a multi-byte character, which Written then replaces.
        out += Written(value.get_ref<const std::string&>().substr(0, kShownLength + 1));
        return;
    }
    if (!value.is_structured()) {
        out += Written(value);
        return;
    }
    const bool object = value.is_object();
    out += object ? '{' : '[';
    for (auto it = value.begin(); it != value.end() && out.size() <= kShownLength; ++it) {
        if (it != value.begin()) out += ',';
        if (object) {
            // The key becomes a JSON string here, so it is escaped and shortened like any other
            // text.
            Preview(it.key(), out, depth + 1);
            out += ':';
        }
        Preview(*it, out, depth + 1);
    }
    out += object ? '}' : ']';
}

// A short picture of a JSON value for messages.
std::string Shown(const nlohmann::json& value) {
    if (value.is_string()) return engine::Quoted(value.get_ref<const std::string&>());
    std::string text;
    Preview(value, text, 0);
    // Keeps 37 bytes and adds three dots, 40 in all.
    if (text.size() > kShownLength) text = text.substr(0, kShownLength - 3) + "...";
    return text;
}

bool IsNameChar(char c, bool upperAllowed) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           (upperAllowed && c >= 'A' && c <= 'Z');
}

// "sheet/stem" for sprites; "Folder/Sub/Name" for resource paths.
bool IsResourceName(std::string_view text, bool upperAllowed, bool oneSlash) {
    // partLength counts the characters since the last slash, which is how empty parts are caught:
    // "/a" and "a//b" fail at a slash, "a/" at the final test.
    std::size_t slashes = 0;
    std::size_t partLength = 0;
    for (char c : text) {
        if (c == '/') {
            if (partLength == 0) return false;
            ++slashes;
            partLength = 0;
        } else if (IsNameChar(c, upperAllowed)) {
            ++partLength;
        } else {
            return false;
        }
    }
    // A bare name without a slash fails in both modes. "a/b" passes in both, and "a/b/c" passes
    // unless oneSlash is set.
    return partLength > 0 && (oneSlash ? slashes == 1 : slashes >= 1);
}

// A whole number within [min, max]; numbers beyond 64 signed bits are never within.
bool InRange(const nlohmann::json& value, int min, int max) {
    // The JSON library keeps unsigned numbers apart from signed ones. Reading a value above the
    // signed 64-bit range as signed would wrap it, so it is compared unsigned; the sign tests on
    // max and min come first because casting a negative limit would turn it into a huge one.
    if (value.is_number_unsigned()) {
        std::uint64_t number = value.get<std::uint64_t>();
        return max >= 0 && number <= static_cast<std::uint64_t>(max) &&
               (min <= 0 || number >= static_cast<std::uint64_t>(min));
    }
    std::int64_t number = value.get<std::int64_t>();
    return number >= min && number <= max;
}

std::string Range(double min, double max) {
    auto number = [](double v) {
        std::string s = nlohmann::json(v).dump();
        // Whole limits lose the ".0" that JSON writes for a double, so 1 and 100 read as "1 to
        // 100", while 0.5 stays as it is.
        if (s.size() > 2 && s.ends_with(".0")) s.resize(s.size() - 2);
        return s;
    };
    return number(min) + " to " + number(max);
}

}  // namespace

void DataProblem::Report(std::string_view where, std::string_view what) {
    if (failed()) return;
    message_ = file_ + ": ";
    if (!where.empty()) {
        message_.append(where);
        message_ += ": ";
    }
    message_.append(what);
}

DataReader::DataReader(const nlohmann::json& object, std::string path, DataProblem& problem)
    : object_(&object), path_(std::move(path)), problem_(&problem) {
    // A value that is not a record is reported once and swapped for an empty one, so the lookups
    // that follow still have an object to search. keepAlive_ owns the replacement, because object_
    // is a plain pointer.
    if (!object_->is_object()) {
        problem_->Report(path_, "expected a record { ... }, found " + Shown(*object_));
        keepAlive_ = std::make_shared<const nlohmann::json>(nlohmann::json::object());
        object_ = keepAlive_.get();
    }
}

// Joins the record's path and the key with a dot, as in "waves[2].speed"; at the root the key
// stands alone.
std::string DataReader::Where(std::string_view key) const {
    if (key.empty()) return path_;
    if (path_.empty()) return std::string(key);
    return path_ + "." + std::string(key);
}

void DataReader::Fail(std::string_view key, std::string_view what) {
    problem_->Report(Where(key), what);
}

const nlohmann::json* DataReader::Field(std::string_view key) {
    // Noted before the lookup and before the type check, so a field with a bad value is not also
    // called unknown by Done.
    read_.emplace(key);
    auto it = object_->find(key);
    if (it == object_->end()) {
        Fail(key, "missing");
        return nullptr;
    }
    // Points into the caller's JSON document, which must outlive the reader.
    return &*it;
}

int DataReader::Int(std::string_view key, int min, int max) {
    const nlohmann::json* value = Field(key);
    // On failure the lower limit is returned, so the caller still holds a value within its own
    // range.
    if (!value) return min;
    // A number written with a fraction part is refused even when it is whole: 3.0 is not accepted
    // for 3.
    if (!value->is_number_integer()) {
        Fail(key, "expected a whole number, found " + Shown(*value));
        return min;
    }
    if (!InRange(*value, min, max)) {
        Fail(key, Shown(*value) + " is outside " + Range(min, max));
        return min;
    }
    // The range check has already confined the value to int, so neither conversion loses anything.
    return static_cast<int>(value->get<std::int64_t>());
}

float DataReader::Float(std::string_view key, float min, float max) {
    const nlohmann::json* value = Field(key);
    if (!value) return min;
    if (!value->is_number()) {
        Fail(key, "expected a number, found " + Shown(*value));
        return min;
    }
    double number = value->get<double>();
    // Compared as a double before narrowing, so a value just past the limit cannot round back into
    // range.
    if (!std::isfinite(number) || number < min || number > max) {
        Fail(key, Shown(*value) + " is outside " + Range(min, max));
        return min;
    }
    return static_cast<float>(number);
}

bool DataReader::Bool(std::string_view key) {
    const nlohmann::json* value = Field(key);
    if (!value) return false;
    if (!value->is_boolean()) {
        Fail(key, "expected true or false, found " + Shown(*value));
        return false;
    }
    return value->get<bool>();
}

std::string DataReader::Text(std::string_view key, bool mayBeEmpty) {
    const nlohmann::json* value = Field(key);
    if (!value) return {};
    if (!value->is_string()) {
        Fail(key, "expected a text, found " + Shown(*value));
        return {};
    }
    const std::string& text = value->get_ref<const std::string&>();
    // An empty text is reported but still returned, which leaves the caller with the same value as
    // a missing field.
    if (text.empty() && !mayBeEmpty) Fail(key, "must not be empty");
    return text;
}

std::string DataReader::Sprite(std::string_view key) {
    std::string name = Text(key);
    // An empty name was already reported by Text, so the pattern is not tested again. A malformed
    // name is reported and returned unchanged.
    if (!name.empty() && !IsResourceName(name, false, true)) {
        Fail(key, engine::Quoted(name) + " is not a sprite name (sheet/stem in lower case)");
    }
    return name;
}

std::string DataReader::Path(std::string_view key, bool mayBeEmpty) {
    std::string name = Text(key, mayBeEmpty);
    // Skips the pattern for an empty path, which is valid when mayBeEmpty is set and already
    // reported otherwise.
    if (!name.empty() && !IsResourceName(name, true, false)) {
        Fail(key, engine::Quoted(name) + " is not a resource path (Folder/Name)");
    }
    return name;
}

engine::Vec2 DataReader::Vector2(std::string_view key, float min, float max) {
    const nlohmann::json* value = Field(key);
    if (!value) return {};
    if (!value->is_array() || value->size() != 2 || !(*value)[0].is_number() ||
        !(*value)[1].is_number()) {
        Fail(key, "expected [x, y], found " + Shown(*value));
        // Unlike the single-number getters, a failure gives a default Vec2 and not the lower
        // limit.
        return {};
    }
    double x = (*value)[0].get<double>();
    double y = (*value)[1].get<double>();
    // Written as a negated "within" test, so a NaN part would fail it too.
    if (!(x >= min && x <= max && y >= min && y <= max)) {
        Fail(key, Shown(*value) + " has a part outside " + Range(min, max));
        return {};
    }
    return {static_cast<float>(x), static_cast<float>(y)};
}

const nlohmann::json* DataReader::List(std::string_view key, std::size_t minCount,
                                       std::size_t maxCount) {
    const nlohmann::json* value = Field(key);
    if (!value) return nullptr;
    if (!value->is_array()) {
        Fail(key, "expected a list [ ... ], found " + Shown(*value));
        return nullptr;
    }
    // Both limits are inclusive. A list of the wrong length is refused as a whole, so callers get
    // nullptr and read none of its entries.
    if (value->size() < minCount || value->size() > maxCount) {
        // With equal limits the message names one number, "expected 3", and not "3 to 3".
        std::string count = minCount == maxCount ? std::to_string(minCount)
                                                 : Range(static_cast<double>(minCount),
                                                         static_cast<double>(maxCount));
        Fail(key, "has " + std::to_string(value->size()) + " entries, expected " + count);
        return nullptr;
    }
    return value;
}

std::vector<std::string> DataReader::Paths(std::string_view key, std::size_t minCount,
                                           std::size_t maxCount) {
    std::vector<std::string> out;
    const nlohmann::json* list = List(key, minCount, maxCount);
    if (!list) return out;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& item = (*list)[i];
        std::string itemKey = std::string(key) + "[" + std::to_string(i) + "]";
        if (!item.is_string() || !IsResourceName(item.get_ref<const std::string&>(), true, false)) {
            Fail(itemKey, Shown(item) + " is not a resource path (Folder/Name)");
            // A bad path is left out, so after a failure the result can be shorter than the list
            // and its positions may shift.
            continue;
        }
        out.push_back(item.get<std::string>());
    }
    return out;
}

std::vector<int> DataReader::Ints(std::string_view key, std::size_t minCount, std::size_t maxCount,
                                  int min, int max) {
    std::vector<int> out;
    const nlohmann::json* list = List(key, minCount, maxCount);
    if (!list) return out;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& item = (*list)[i];
        std::string itemKey = std::string(key) + "[" + std::to_string(i) + "]";
        if (!item.is_number_integer()) {
            Fail(itemKey, "expected a whole number, found " + Shown(item));
            // A bad entry becomes the lower limit, so the result keeps the list's length and the
            // later numbers keep their positions.
            out.push_back(min);
            continue;
        }
        if (!InRange(item, min, max)) {
            Fail(itemKey, Shown(item) + " is outside " + Range(min, max));
            out.push_back(min);
            continue;
        }
        out.push_back(static_cast<int>(item.get<std::int64_t>()));
    }
    return out;
}

// Takes the value itself and does not call Field, so it also serves entries inside a list; noting
// the key as read is left to the caller. The kind is used just for the messages, and lookup turns
// the name into its index.
std::optional<int> DataReader::EnumIndex(std::string_view key, const nlohmann::json& value,
                                         std::string_view kind,
                                         std::optional<int> (*lookup)(std::string_view)) {
    if (!value.is_string()) {
        Fail(key, "expected the name of a " + std::string(kind) + ", found " + Shown(value));
        return std::nullopt;
    }
    const std::string& name = value.get_ref<const std::string&>();
    std::optional<int> index = lookup(name);
    if (!index) Fail(key, "unknown " + std::string(kind) + " " + engine::Quoted(name));
    return index;
}

DataReader DataReader::Object(std::string_view key) {
    const nlohmann::json* value = Field(key);
    if (!value) {
        // Static because the returned reader keeps a pointer to it after this call ends. Reads
        // from the empty record add no new message, as the missing field was reported first.
        static const nlohmann::json empty = nlohmann::json::object();
        return DataReader(empty, Where(key), *problem_);
    }
    // The nested reader keeps its own set of read keys, so it needs its own Done; the outer Done
    // checks just the outer keys.
    return DataReader(*value, Where(key), *problem_);
}

std::vector<DataReader> DataReader::Objects(std::string_view key, std::size_t minCount,
                                            std::size_t maxCount) {
    std::vector<DataReader> out;
    const nlohmann::json* list = List(key, minCount, maxCount);
    if (!list) return out;
    out.reserve(list->size());
    for (std::size_t i = 0; i < list->size(); ++i) {
        // The index goes into the path, so a message names the entry, as in "waves[2]". An entry
        // that is not a record is reported by the constructor and still gets a reader, which keeps
        // the positions aligned.
        out.emplace_back((*list)[i], Where(key) + "[" + std::to_string(i) + "]", *problem_);
    }
    return out;
}

// Must run after the last getter, since a field not yet asked for counts as unknown. This is what
// catches a misspelt name for a field that nothing requires.
void DataReader::Done() {
    for (auto it = object_->begin(); it != object_->end(); ++it) {
        const std::string& key = it.key();
        if (read_.contains(key)) continue;
        // A name as fields are spelt stands as it is; one with an escaped line break or stray
        // bytes in it is shown quoted, so the message stays one line.
        bool plain = !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                   c == '_';
        });
        Fail(plain ? key : engine::Quoted(key), "this record has no such field");
        // One unknown field is enough, as a second report would be dropped.
        return;
    }
}

}  // namespace game
