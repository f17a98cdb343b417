#pragma once
// Numbers read from text (command lines, settings, data files): the whole text must be the
// number, written as std::from_chars reads it (no spaces, no '+', no hex), in any locale.

#include <charconv>
#include <optional>
#include <string_view>
#include <type_traits>

namespace engine {

// A double from text; here because the web build's C++ library reads no floating-point
// numbers with std::from_chars.
[[nodiscard]] std::optional<double> ParseDouble(std::string_view text);

template <class T>
[[nodiscard]] std::optional<T> ParseNumber(std::string_view text) {
    if constexpr (std::is_floating_point_v<T>) {
        std::optional<double> value = ParseDouble(text);
        if (!value) return std::nullopt;
        return static_cast<T>(*value);
    } else {
        T value{};
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || ec != std::errc{} || end != text.data() + text.size())
            return std::nullopt;
        return value;
    }
}

}  // namespace engine
