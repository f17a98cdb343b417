#pragma once
// The settings store's file as text: a header line, then one value a line, "i KEY 12" for a
// whole number and "s KEY TEXT" for a text, with the spaces, line breaks and backslashes of
// keys and texts escaped. Reading is all or nothing and a function of the text alone, so a
// fuzzer can drive it.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class SettingsText {
public:
    using Value = std::variant<int, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    static constexpr std::string_view kHeader = "# lastline settings 1";

    // Every value of the text, or nothing with where it went wrong in `problem`.
    [[nodiscard]] static std::optional<Values> Parse(std::string_view text, std::string& problem);
    // The text of the values; it parses back to the same values.
    [[nodiscard]] static std::string Format(const Values& values);
};

}  // namespace engine
