/*
 * Turns enum members into text and finds rewards by offset from the first member of their run.
 */
#include "game/foundation/Vocabulary.h"

namespace game {
namespace {

constexpr int kFirstCheckInReward = EnumValue(Kinds::REWARD::check_in_d1_gem);
constexpr int kLastCheckInReward = EnumValue(Kinds::REWARD::check_in_d36_gem);
constexpr int kFirstVictoryReward = EnumValue(Kinds::REWARD::victory_gem_easy);

// Both lookups below count on an unbroken run of members.
static_assert(kLastCheckInReward - kFirstCheckInReward == 35, "the calendar has 36 days");
static_assert(EnumCount<vocab::SoundPlayer::SOUND>() == 45, "one clip per sound");

}  // namespace

std::string_view SceneName(vocab::SceneChanger::SCENE scene) {
    return EnumName(scene);
}

std::string SoundPath(vocab::SoundPlayer::SOUND sound) {
    return "Sounds/" + std::string(EnumName(sound));
}

std::string_view NoteId(vocab::NoticePopup::NOTE note) {
    return EnumName(note);
}

std::optional<Kinds::REWARD> CheckInReward(int day) {
    // Day 0 would give 19, victory_gem_nightmate, a real member, so the range must be checked
    // here.
    if (day < 1 || day > kLastCheckInReward - kFirstCheckInReward + 1) return std::nullopt;
    return EnumFromValue<Kinds::REWARD>(kFirstCheckInReward + day - 1);
}

std::optional<Kinds::REWARD> VictoryRewardOf(Kinds::DIFFICUFT difficulty) {
    // A value of 3 would otherwise give 17 + 3 = 20, the first check-in day's reward.
    if (!EnumFromValue<Kinds::DIFFICUFT>(EnumValue(difficulty))) return std::nullopt;
    return EnumFromValue<Kinds::REWARD>(kFirstVictoryReward + EnumValue(difficulty));
}

}  // namespace game
