#pragma once
// The bot's own dice: where a person's finger lands, and whether a throw goes astray. They are
// apart from the game's random source, so that the bot's draws never change what the battle
// draws, and the same seed gives the same battle for the same skill on every platform (the
// numbers come from a generator the standard fixes bit for bit, turned into spreads here).

#include <cstdint>
#include <random>

#include "engine/core/Math.h"

namespace game {

class BotDice {
public:
    explicit BotDice(std::uint32_t seed) : bits_(seed) {}

    // 0 <= r < 1.
    [[nodiscard]] float Uniform();
    // From `low` to below `high`.
    [[nodiscard]] float Between(float low, float high);
    // A point off the origin, spread as a Gaussian of the given deviation along each axis.
    [[nodiscard]] engine::Vec2 Spread(float deviation);

private:
    std::mt19937 bits_;
};

}  // namespace game
