#pragma once
// The four places where a member's name is used as text, and the two places where a member is
// found by arithmetic on its value (the check-in calendar and the victory rewards).

#include <optional>
#include <string>
#include <string_view>

#include "game/foundation/ClassEnums.h"
#include "game/foundation/Kinds.h"

namespace game {

// The scene a SCENE member loads ("LevelSelection").
[[nodiscard]] std::string_view SceneName(vocab::SceneChanger::SCENE scene);
// The resource path of a sound's clip ("Sounds/sfx_reload").
[[nodiscard]] std::string SoundPath(vocab::SoundPlayer::SOUND sound);
// The identifier the notice popup compares with ("no_gem").
[[nodiscard]] std::string_view NoteId(vocab::NoticePopup::NOTE note);

// The reward of check-in day `day` (1 to 36), or nothing for any other day.
[[nodiscard]] std::optional<Kinds::REWARD> CheckInReward(int day);
// The victory reward of a difficulty, or nothing for a value outside DIFFICUFT.
[[nodiscard]] std::optional<Kinds::REWARD> VictoryRewardOf(Kinds::DIFFICUFT difficulty);

}  // namespace game
