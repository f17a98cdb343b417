/*
 * Turns languages into codes and back, and picks one for a locale name.
 */
#include "game/texts/Language.h"

namespace game {

std::string_view LanguageCode(Language language) {
    return language == Language::en ? "en" : "zh";
}

std::optional<Language> LanguageOfCode(std::string_view code) {
    if (code == "zh") return Language::zh;
    if (code == "en") return Language::en;
    return std::nullopt;
}

Language LanguageOfLocale(std::string_view locale) {
    // "zh_CN.UTF-8" is cut to "zh" and "en-US" to "en"; with no separator, npos keeps the whole
    // name.
    std::string_view name = locale.substr(0, locale.find_first_of("_-.@"));
    if (name.empty() || name == "C" || name == "POSIX" || name == "zh") return Language::zh;
    return Language::en;
}

}  // namespace game
