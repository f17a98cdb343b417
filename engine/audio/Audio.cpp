/*
 * Answers questions about the sound by looking up the current AudioSystem on each call, so without
 * one the answers are false, an empty list or 0, and clearing does nothing.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSystem.h"

namespace engine {
namespace {

NullAudioDevice* Recorder() {
    AudioSystem* audio = AudioSystem::Current();
    return audio ? dynamic_cast<NullAudioDevice*>(&audio->device()) : nullptr;
}

}  // namespace

bool Audio::audible() {
    AudioSystem* audio = AudioSystem::Current();
    return audio && audio->device().audible();
}

const std::vector<PlayRecord>& Audio::Plays() {
    // Static because the caller gets a reference, which must outlive this call.
    static const std::vector<PlayRecord> none;
    NullAudioDevice* recorder = Recorder();
    return recorder ? recorder->plays() : none;
}

std::size_t Audio::PeakVoices() {
    NullAudioDevice* recorder = Recorder();
    return recorder ? recorder->peakVoices() : 0;
}

void Audio::ClearPlays() {
    if (NullAudioDevice* recorder = Recorder()) recorder->ClearPlays();
}

}  // namespace engine
