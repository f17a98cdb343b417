#include "game/autoplay/BotDice.h"

#include <cmath>

namespace game {

float BotDice::Uniform() {
    // 24 bits: every value is exact in a float, and 1 never comes up.
    return static_cast<float>(bits_() >> 8) * (1.0f / 16777216.0f);
}

float BotDice::Between(float low, float high) {
    return low + (high - low) * Uniform();
}

engine::Vec2 BotDice::Spread(float deviation) {
    // Box and Muller: two uniform draws make two independent Gaussian ones.
    const float u = 1.0f - Uniform();  // in (0, 1], so that its logarithm is finite
    const float v = Uniform();
    const float radius = deviation * std::sqrt(-2.0f * std::log(u));
    const float angle = 2.0f * engine::kPi * v;
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

}  // namespace game
