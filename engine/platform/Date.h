#pragma once
// A calendar date in the player's local time zone.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Date {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31

    auto operator<=>(const Date&) const = default;

    // Days since 1970-01-01 in the proleptic Gregorian calendar.
    [[nodiscard]] std::int64_t DaysSinceEpoch() const;
    [[nodiscard]] static Date FromDaysSinceEpoch(std::int64_t days);
    [[nodiscard]] bool IsValid() const;
    [[nodiscard]] std::string ToString() const;  // yyyy-mm-dd
    // A real calendar day written yyyy-mm-dd (four, two and two digits), or nothing.
    [[nodiscard]] static std::optional<Date> Parse(std::string_view text);
};

}  // namespace engine
