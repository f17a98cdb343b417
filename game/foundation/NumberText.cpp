/*
 * Writes floats and doubles as decimal text appended to the caller's string. AppendShortest tries
 * one more significant digit at a time until the text reads back as the same float. AppendFixed
 * rounds to a whole number of the smallest decimal place, then writes the digits itself. Fixed and
 * Shortest run the same code into a fresh string.
 */
#include "game/foundation/NumberText.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace game {
namespace {

constexpr double kPowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
constexpr int kMostDecimals = 6;

void AppendInteger(std::string& out, unsigned long long value) {
    char digits[24];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (n > 0)
        out += digits[--n];
}

}  // namespace

void NumberText::AppendShortest(std::string& out, float value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // Catches negative zero too, since it compares equal to 0, so no sign is written.
    if (value == 0.0f) {
        out += '0';
        return;
    }
    char text[32];
    // Nine significant digits tell any two floats apart, so the loop always ends on an exact text;
    // 0.1f already stops at precision 1.
    for (int precision = 1; precision <= 9; ++precision) {
        std::snprintf(text, sizeof text, "%.*g", precision, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) break;
    }
    out += text;
}

void NumberText::AppendFixed(std::string& out, double value, int decimals) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    if (decimals < 0) decimals = 0;
    if (decimals > kMostDecimals) decimals = kMostDecimals;
    double scale = kPowersOfTen[decimals];
    double scaled = std::round(std::fabs(value) * scale);
    if (scaled >= 9.0e15) {
        // Beyond the integers a double holds exactly; the game never gets there, but a script
        // may say so. Room for the largest double's every digit, so none is cut off.
        char text[DBL_MAX_10_EXP + kMostDecimals + 4];
        std::snprintf(text, sizeof text, "%.*f", decimals, value);
        out += text;
        return;
    }
    auto units = static_cast<unsigned long long>(scaled);
    auto whole = units / static_cast<unsigned long long>(scale);
    auto part = units % static_cast<unsigned long long>(scale);
    // The sign is decided after rounding: -0.001 at 2 decimals gives 0 units and is written "0".
    if (value < 0.0 && units != 0) out += '-';
    AppendInteger(out, whole);
    if (part == 0) return;
    out += '.';
    char digits[kMostDecimals];
    int n = decimals;
    // Filled from the right to keep leading zeros: 1.05 at 2 decimals is 105 units, part 5, digits
    // "05".
    for (int i = n - 1; i >= 0; --i) {
        digits[i] = static_cast<char>('0' + part % 10);
        part /= 10;
    }
    while (n > 0 && digits[n - 1] == '0')
        --n;
    out.append(digits, static_cast<std::size_t>(n));
}

std::string NumberText::Fixed(double value, int decimals) {
    std::string out;
    AppendFixed(out, value, decimals);
    return out;
}

std::string NumberText::Shortest(float value) {
    std::string out;
    AppendShortest(out, value);
    return out;
}

}  // namespace game
