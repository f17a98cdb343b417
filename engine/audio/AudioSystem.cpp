/*
 * Finds the running engine's sound system and, after the device's update each frame, retries the
 * sources waiting for a clip.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/core/Engine.h"

namespace engine {

AudioSystem* AudioSystem::Current() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->GetSystem<AudioSystem>() : nullptr;
}

void AudioSystem::EndFrame() {
    device_->Update();
    if (waiting_.empty()) return;
    std::vector<Ref<AudioSource>> asked;
    // Sources that still wait go into a fresh list, leaving the one being walked unchanged.
    asked.swap(waiting_);
    for (const Ref<AudioSource>& ref : asked) {
        AudioSource* source = ref.Get();
        if (!source || !source->waiting()) continue;
        source->PlayIfArrived();
        if (source->waiting()) waiting_.push_back(ref);
    }
}

// Playing again while waiting must not list a source twice.
void AudioSystem::Wait(AudioSource& source) {
    for (const Ref<AudioSource>& ref : waiting_) {
        if (ref.Get() == &source) return;
    }
    waiting_.emplace_back(&source);
}

}  // namespace engine
