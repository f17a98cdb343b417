#include "game/autoplay/BotSkill.h"

#include <array>

namespace game {
namespace {

// Each figure's source is told beside its field (BotSkill.h).
const BotSkill kNovice{
    .level = BotSkill::Level::novice,
    // A simple reaction (0.25 s) and the choice of a zombie in a crowded field (0.15 s).
    .reaction = 0.40f,
    .switchMargin = 1.0f,
    .trail = 0.20f,
    .touchError = 0.45f,        // 3 mm
    .errorPerDistance = 0.05f,  // 5 % of the way
    .errorPerSpeed = 0.15f,
    .correctEvery = 0.45f,
    .tapsPerSecond = 4.0f,
    // He keeps the gun he holds and fires his best one while it has rounds.
    .gunCheckEvery = 3.0f,
    .savesBoughtAmmo = false,
    .reloadBelow = 0.0f,
    // He remembers his supports when the zombies are at the sandbags or the line has lost much.
    .supportCheckEvery = 4.0f,
    .throwBelowLine = 0.6f,
    .throwWithin = -2.0f,
    .crowdExtra = 2,
    .throwError = 0.8f,
    .wasteChance = 0.25f,
};

const BotSkill kAverage{
    .level = BotSkill::Level::average,
    // A simple reaction (0.22 s) and a quicker choice for a player who knows the field.
    .reaction = 0.28f,
    .switchMargin = 1.0f,
    .trail = 0.12f,
    .touchError = 0.30f,         // 2 mm
    .errorPerDistance = 0.035f,  // 3.5 % of the way
    .errorPerSpeed = 0.08f,
    .correctEvery = 0.30f,
    .tapsPerSecond = 5.5f,
    .gunCheckEvery = 1.0f,
    .savesBoughtAmmo = true,
    .reloadBelow = 0.5f,
    .supportCheckEvery = 2.5f,
    .throwBelowLine = 0.85f,
    .throwWithin = 0.0f,
    .crowdExtra = 1,
    .throwError = 0.5f,
    .wasteChance = 0.10f,
};

const BotSkill kExpert{};

struct SkillName {
    std::string_view name;
    BotSkill::Level level;
};

constexpr std::array<SkillName, 3> kNames{{{"novice", BotSkill::Level::novice},
                                           {"average", BotSkill::Level::average},
                                           {"expert", BotSkill::Level::expert}}};

}  // namespace

std::optional<BotSkill::Level> BotSkill::Named(std::string_view name) {
    for (const auto& entry : kNames) {
        if (entry.name == name) return entry.level;
    }
    return std::nullopt;
}

std::string_view BotSkill::NameOf(Level level) {
    for (const auto& entry : kNames) {
        if (entry.level == level) return entry.name;
    }
    return "expert";
}

const BotSkill& BotSkill::Of(Level level) {
    switch (level) {
        case Level::novice:
            return kNovice;
        case Level::average:
            return kAverage;
        case Level::expert:
            break;
    }
    return kExpert;
}

}  // namespace game
