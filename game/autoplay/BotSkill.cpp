#include "game/autoplay/BotSkill.h"

#include <array>

namespace game {
namespace {

BotSkill Novice() {
    BotSkill s;
    s.level = BotSkill::Level::novice;
    // A simple reaction (0.25 s) and the choice of a zombie in a crowded field (0.15 s).
    s.reaction = 0.40f;
    s.switchMargin = 1.0f;
    s.trail = 0.20f;
    s.touchError = 0.45f;        // 3 mm
    s.errorPerDistance = 0.05f;  // 5 % of the way
    s.errorPerSpeed = 0.15f;
    s.correctEvery = 0.45f;
    s.tapsPerSecond = 4.0f;
    // He keeps the gun he holds and fires his best one while it has rounds.
    s.gunCheckEvery = 3.0f;
    s.savesBoughtAmmo = false;
    s.reloadBelow = 0.0f;
    // He remembers his supports when the zombies are at the sandbags or the line has lost much.
    s.supportCheckEvery = 4.0f;
    s.throwBelowLine = 0.6f;
    s.throwWithin = -2.0f;
    s.crowdExtra = 2;
    s.throwError = 0.8f;
    s.wasteChance = 0.25f;
    return s;
}

BotSkill Average() {
    BotSkill s;
    s.level = BotSkill::Level::average;
    // A simple reaction (0.22 s) and a quicker choice for a player who knows the field.
    s.reaction = 0.28f;
    s.switchMargin = 1.0f;
    s.trail = 0.12f;
    s.touchError = 0.30f;         // 2 mm
    s.errorPerDistance = 0.035f;  // 3.5 % of the way
    s.errorPerSpeed = 0.08f;
    s.correctEvery = 0.30f;
    s.tapsPerSecond = 5.5f;
    s.gunCheckEvery = 1.0f;
    s.savesBoughtAmmo = true;
    s.reloadBelow = 0.5f;
    s.supportCheckEvery = 2.5f;
    s.throwBelowLine = 0.85f;
    s.throwWithin = 0.0f;
    s.crowdExtra = 1;
    s.throwError = 0.5f;
    s.wasteChance = 0.10f;
    return s;
}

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
    static const BotSkill novice = Novice();
    static const BotSkill average = Average();
    static const BotSkill expert{};
    switch (level) {
        case Level::novice:
            return novice;
        case Level::average:
            return average;
        case Level::expert:
            break;
    }
    return expert;
}

}  // namespace game
