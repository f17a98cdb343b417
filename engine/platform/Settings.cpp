#include "engine/platform/Settings.h"

#include <optional>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"
#include "engine/platform/SettingsText.h"

namespace engine {
namespace {

struct Store {
    SettingsText::Values values;
    std::filesystem::path file;
    bool dirty = false;
    bool unreadable = false;
    std::string lastError;  // said once; the store keeps trying each frame until it works
};

Store& TheStore() {
    static Store store;
    return store;
}

void MarkDirty() {
    TheStore().dirty = true;
}

// Keeps an unreadable settings file beside its place, whole: a copy of what was read, so that
// the file itself stays until the new one replaces it; one that gave nothing to copy (a
// folder, a device) is moved aside instead. Returns where it went.
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& file,
                                               const std::optional<std::string>& text,
                                               std::string& error) {
    if (!text) return MoveAside(file, ".bad", &error);
    AtomicFileWriter copy(file);
    std::optional<std::filesystem::path> kept;
    if (copy.Write(*text)) kept = copy.CommitAside(".bad");
    if (!kept) error = copy.error();
    return kept;
}

}  // namespace

void Settings::Open(const std::filesystem::path& file) {
    Store& s = TheStore();
    s.values.clear();
    s.file = file;
    s.dirty = false;
    s.unreadable = false;
    // A write cut short by a crash leaves its temporary file; the store it meant is here or
    // was never made.
    AtomicFileWriter::RemoveLeftovers(file);
    std::error_code ec;
    if (!std::filesystem::exists(file, ec) && !ec) return;

    std::string readError, problem;
    std::optional<std::string> text = ReadWholeFile(file, &readError, kMostBytes);
    std::optional<SettingsText::Values> parsed;
    if (text) parsed = SettingsText::Parse(*text, problem);
    if (parsed) {
        s.values = std::move(*parsed);
        return;
    }
    s.unreadable = true;
    std::string asideError;
    std::optional<std::filesystem::path> aside = KeepAside(file, text, asideError);
    // A folder that cannot take a copy cannot take the store's next write either: said here.
    if (!aside) s.lastError = asideError;
    // The empty store takes the bad file's place at once, so that no moment is left without a
    // settings file; one that cannot be written is tried again at the end of the frame.
    s.dirty = true;
    std::string notWritten;
    if (aside && !Save(&notWritten)) asideError = "not replaced: " + notWritten;
    Log::Warning("settings file ", file.string(), " is unreadable (", text ? problem : readError,
                 "); ", aside ? "kept as " + aside->string() : "left in place (" + asideError + ")",
                 asideError.empty() || !aside ? "" : " and " + asideError,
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
    // A key holding a text yields the fallback here; no conversion from text to number is tried.
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : fallback;
}

// A value set to what it already is changes nothing, and writes nothing.
void Settings::SetInt(std::string_view key, int value) {
    SettingsText::Values& values = TheStore().values;
    // The variant compares type as well as value, so setting 1 over the text "1" still counts as a
    // change.
    if (auto it = values.find(key); it != values.end() && it->second == SettingsText::Value(value))
        return;
    values[std::string(key)] = value;
    MarkDirty();
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) {
    const Store& s = TheStore();
    auto it = s.values.find(key);
    if (it == s.values.end()) return std::string(fallback);
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(fallback);
}

std::optional<bool> Settings::GetSwitch(std::string_view key, std::string* other) {
    if (!HasKey(key)) return std::nullopt;
    const std::string stored = GetString(key);
    if (stored == "on" || stored == "off") return stored == "on";
    if (other) *other = stored;
    return std::nullopt;
}

void Settings::SetSwitch(std::string_view key, bool on) {
    SetString(key, on ? "on" : "off");
}

void Settings::SetString(std::string_view key, std::string_view value) {
    SettingsText::Values& values = TheStore().values;
    if (auto it = values.find(key); it != values.end()) {
        const std::string* now = std::get_if<std::string>(&it->second);
        if (now && *now == value) return;
    }
    values[std::string(key)] = std::string(value);
    MarkDirty();
}

bool Settings::HasKey(std::string_view key) {
    return TheStore().values.contains(key);
}

void Settings::DeleteKey(std::string_view key) {
    Store& s = TheStore();
    auto it = s.values.find(key);
    // Deleting a key that is not there leaves the flag alone and causes no write.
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
    return SettingsText::Format(TheStore().values);
}

bool Settings::Save(std::string* reason) {
    Store& s = TheStore();
    // An empty path marks the memory store: its changes count as saved at once.
    if (s.file.empty() || !s.dirty) {
        s.dirty = false;
        return true;
    }
    std::string error;
    if (!WriteFileAtomically(s.file, Serialize(), &error)) {
        if (reason) {
            *reason = error;
        } else if (s.lastError.empty()) {
            Log::Warning("settings not saved: ", error);
        }
        s.lastError = error;
        // The dirty flag stays up after a failure, so the next FlushIfDirty tries again with the
        // values of that moment.
        return false;
    }
    // Forgetting the error lets a later failure be logged again.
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
