/*
 * Converts between calendar dates and day counts, and builds validation and parsing on that round
 * trip.
 */
#include "engine/platform/Date.h"

#include <cstdio>

#include "engine/core/ParseNumber.h"

namespace engine {

// Howard Hinnant's days-from-civil algorithm.
std::int64_t Date::DaysSinceEpoch() const {
    // Years start in March here, which puts the leap day last; January and February belong to the
    // year before.
    std::int64_t y = year - (month <= 2 ? 1 : 0);
    // Rounds down for negative years too: -1 gives era -1, not 0.
    std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    std::int64_t yoe = y - era * 400;
    std::int64_t mp = (month + 9) % 12;
    // The fraction yields the days before the month, counted from March: 31 for April (mp 1), 61
    // for May (mp 2).
    std::int64_t doy = (153 * mp + 2) / 5 + day - 1;
    std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

Date Date::FromDaysSinceEpoch(std::int64_t days) {
    days += 719468;
    std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    std::int64_t doe = days - era * 146097;
    std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    std::int64_t mp = (5 * doy + 2) / 153;
    int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    int y = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
    return {y, m, d};
}

bool Date::IsValid() const {
    if (month < 1 || month > 12 || day < 1) return false;
    // An impossible day comes back as another date: 2023-02-30 returns as 2023-03-02, so it is
    // unequal.
    return FromDaysSinceEpoch(DaysSinceEpoch()) == *this;
}

std::string Date::ToString() const {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", year, month, day);
    return buf;
}

std::optional<Date> Date::Parse(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    }
    // The digit check above guarantees that these parses succeed, so they are dereferenced
    // directly.
    Date date{*ParseNumber<int>(text.substr(0, 4)), *ParseNumber<int>(text.substr(5, 2)),
              *ParseNumber<int>(text.substr(8, 2))};
    if (!date.IsValid()) return std::nullopt;
    return date;
}

}  // namespace engine
