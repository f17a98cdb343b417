#include "game/audio/PlayableClip.h"

#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"

namespace game {

std::shared_ptr<engine::AudioClip> PlayableClip(std::string_view path) {
    auto clip = engine::Resources::Load<engine::AudioClip>(path);
    if (!clip) {
        engine::Log::Warning("no sound file for ", path, "; it is skipped");
        return nullptr;
    }
    // The clip has said for itself why it cannot be played.
    if (!clip->readable()) return nullptr;
    return clip;
}

}  // namespace game
