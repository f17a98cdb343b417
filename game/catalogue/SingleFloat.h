#pragma once
// Damage, hit points and prices are worked out in 32-bit floats and truncated toward zero, as
// the game has always done it: 1.05 is not exact in single precision, so a base damage of 100
// with the 5 % upgrade gives 104, not 105. Every formula goes through these two helpers so that
// none of them slips into double precision.

#include <cmath>
#include <limits>

namespace game {

[[nodiscard]] inline float Single(int value) {
    return static_cast<float>(value);
}

// Truncates toward zero; values beyond the int range stop at its ends, NaN gives 0.
[[nodiscard]] inline int TruncateToInt(float value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0f) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

}  // namespace game
