#pragma once
// A sound or music clip the players can count on: loaded by resource path, or empty when no
// file answers the path or the file is not a sound the game can read. Either way the log
// names it once and the player goes on without it.

#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace game {

[[nodiscard]] std::shared_ptr<engine::AudioClip> PlayableClip(std::string_view path);

}  // namespace game
