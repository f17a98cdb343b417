/*
 * Holds the words of both languages and answers lookups in the one now spoken. The constructor
 * settles that language from the command line, the stored choice or the preferred one, in that
 * order; Choose stores a new one and tells the listeners. FirstGap compares the two tables, so
 * that a key or a value present in one language only is found before a player meets it.
 */
#include "game/texts/TextTable.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Quoted.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "game/foundation/EventHub.h"

namespace game {
namespace {

// Looks one way only: a key that is in `in` but not in `from` passes, which is why FirstGap calls
// it twice with the tables swapped.
std::optional<std::string> KeyMissing(const TextTable::Entries& from, const TextTable::Entries& in,
                                      std::string_view table, std::string_view which) {
    for (const auto& [key, words] : from) {
        if (!in.contains(key))
            return std::string(table) + ": \"" + key + "\": missing from the " +
                   std::string(which) + " table of texts";
    }
    return std::nullopt;
}

// The values the words take: "{0}", "{1}"... as the set of digits they name.
std::string ValuesTaken(std::string_view words) {
    std::string taken;
    // Written as i + 2 < size because size() - 2 would wrap round for words shorter than two
    // characters.
    for (std::size_t i = 0; i + 2 < words.size(); ++i) {
        char digit = words[i + 1];
        if (words[i] == '{' && words[i + 2] == '}' && digit >= '0' && digit <= '9' &&
            taken.find(digit) == std::string::npos)
            taken += digit;
    }
    // Sorted and without repeats, "{1} of {0}, {1}" gives "01", the same as "{0}/{1}": a
    // translation may reorder or repeat its values.
    std::sort(taken.begin(), taken.end());
    return taken;
}

}  // namespace

std::optional<std::string> TextTable::FirstGap(const Tables& tables, std::string_view chineseTable,
                                               std::string_view englishTable) {
    if (auto gap = KeyMissing(tables.zh, tables.en, englishTable, "English")) return gap;
    if (auto gap = KeyMissing(tables.en, tables.zh, chineseTable, "Chinese")) return gap;
    // Words that drop a value (or take one the code never gives) would show a wrong figure.
    for (const auto& [key, words] : tables.en) {
        // The find cannot miss, since the second KeyMissing has shown that each English key is in
        // the Chinese table.
        if (ValuesTaken(words) != ValuesTaken(tables.zh.find(key)->second))
            return std::string(englishTable) + ": \"" + key +
                   "\" takes other values ({0}, {1}...) than its Chinese words";
    }
    return std::nullopt;
}

std::string TextTable::Fill(std::string_view pattern, const std::vector<std::string>& values) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Only one digit between braces counts, so "{10}" is copied as it stands.
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' &&
            pattern[i + 1] >= '0' && pattern[i + 1] <= '9') {
            std::size_t index = static_cast<std::size_t>(pattern[i + 1] - '0');
            // With two values, "{2}" has none to take and falls through to be copied as written.
            if (index < values.size()) {
                out += values[index];
                // Skips the digit, and the loop's own step the brace. The value put in is not
                // scanned, so a "{0}" inside it stays text.
                i += 2;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

// Gives nothing both when no language is stored and when the stored code is unknown; only the
// second is warned about.
std::optional<Language> TextTable::StoredLanguage() {
    if (!engine::Settings::HasKey(kSettingsKey)) return std::nullopt;
    const std::string stored = engine::Settings::GetString(kSettingsKey, "");
    std::optional<Language> language = LanguageOfCode(stored);
    if (!language) {
        engine::Log::Warning(engine::Settings::file().string(), ": ", kSettingsKey, " ",
                             engine::Quoted(stored),
                             " is neither zh nor en; the system's language is spoken");
    }
    return language;
}

Language TextTable::Spoken(const LanguageChoice& choice) {
    // A language given for the run wins before the settings are read, and is not stored.
    if (choice.forRun) return *choice.forRun;
    return StoredLanguage().value_or(choice.preferred);
}

TextTable::TextTable(const Tables& tables, const LanguageChoice& choice)
    : tables_(tables), language_(Spoken(choice)) {}

void TextTable::Choose(Language language) {
    // Stored even when this language is already spoken, because that may come from the command
    // line or the system and not from the settings.
    engine::Settings::SetString(kSettingsKey, std::string(LanguageCode(language)));
    engine::Settings::Save();
    if (language == language_) return;
    // Set before the event goes out, so that a listener asking for its words again gets the new
    // language.
    language_ = language;
    EventHub::PostLanguageChanged();
}

const std::string& TextTable::Get(std::string_view key) const {
    return In(language_, key);
}

std::string TextTable::Format(std::string_view key, const std::vector<std::string>& values) const {
    return Fill(Get(key), values);
}

// An unknown key throws instead of giving empty words. The result refers to the table's own entry,
// not to a copy.
const std::string& TextTable::In(Language language, std::string_view key) const {
    const Entries& table = language == Language::en ? tables_.en : tables_.zh;
    auto it = table.find(key);
    if (it == table.end())
        throw std::out_of_range("texts: no words under \"" + std::string(key) + "\"");
    return it->second;
}

}  // namespace game
