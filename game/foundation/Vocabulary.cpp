/*
 * Gives enum members as text and finds reward members by adding an offset to the first of a run.
 */
#include "game/foundation/Vocabulary.h"

namespace game {
namespace {

constexpr int kFirstCheckInReward = EnumValue(TheEnumManager::REWARD::check_in_d1_gem);
constexpr int kLastCheckInReward = EnumValue(TheEnumManager::REWARD::check_in_d36_gem);
constexpr int kFirstVictoryReward = EnumValue(TheEnumManager::REWARD::victory_gem_easy);

// CheckInReward counts on consecutive values: 35 steps from the first day to the last.
static_assert(kLastCheckInReward - kFirstCheckInReward == 35, "the calendar has 36 days");
static_assert(EnumCount<vocab::TheSoundManager::SOUND>() == 45, "one clip per sound");

}  // namespace

std::string_view SceneName(vocab::TheUiManager::SCENE scene) {
    return EnumName(scene);
}

std::string SoundPath(vocab::TheSoundManager::SOUND sound) {
    return "Sounds/" + std::string(EnumName(sound));
}

std::string_view NoteId(vocab::Note::NOTE note) {
    return EnumName(note);
}

std::optional<TheEnumManager::REWARD> CheckInReward(int day) {
    if (day < 1 || day > kLastCheckInReward - kFirstCheckInReward + 1) return std::nullopt;
    // Day 1 adds 0 and gives the first reward; day 36 adds 35 and gives the last.
    return EnumFromValue<TheEnumManager::REWARD>(kFirstCheckInReward + day - 1);
}

std::optional<TheEnumManager::REWARD> VictoryRewardOf(TheEnumManager::DIFFICUFT difficulty) {
    // Rejected before the addition, since a stray value's offset could land on an unrelated
    // reward.
    if (!EnumFromValue<TheEnumManager::DIFFICUFT>(EnumValue(difficulty))) return std::nullopt;
    return EnumFromValue<TheEnumManager::REWARD>(kFirstVictoryReward + EnumValue(difficulty));
}

}  // namespace game
