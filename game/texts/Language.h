#pragma once
// The languages the game speaks: Chinese, as it was written, and English beside it. A run
// speaks the language asked for on its command line (--lang), else the one the player chose in
// the settings, else the one the system or browser asks for: Chinese for a Chinese locale and
// for a machine that names none ("", "C", "POSIX": the game as it always was), English for
// any other.

#include <optional>
#include <string_view>

namespace game {

enum class Language { zh, en };

// What a run is told: the language of its command line, if any, and the one the system or
// browser asks for, spoken when the player has chosen none.
struct LanguageChoice {
    std::optional<Language> forRun;
    Language preferred = Language::zh;
};

// How a language is written on the command line and in the settings file: "zh" or "en".
[[nodiscard]] std::string_view LanguageCode(Language language);
[[nodiscard]] std::optional<Language> LanguageOfCode(std::string_view code);
// The language for a locale name as the system or browser gives it ("zh_CN.UTF-8", "en-US").
[[nodiscard]] Language LanguageOfLocale(std::string_view locale);

}  // namespace game
