/*
 * Reaches the sound system through the running engine, or gives null without an engine.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/core/Engine.h"

namespace engine {

AudioSystem* AudioSystem::Current() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->GetSystem<AudioSystem>() : nullptr;
}

}  // namespace engine
