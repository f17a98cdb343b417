#pragma once
// The engine's sound: the device it plays on, and the audio sources playing through it; a
// source waiting for its clip to arrive (AudioSource) is asked each frame.

#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioSystem final : public EngineSystem {
public:
    explicit AudioSystem(std::unique_ptr<AudioDevice> device) : device_(std::move(device)) {}

    // The sound of the running engine, or nullptr.
    [[nodiscard]] static AudioSystem* Current();

    [[nodiscard]] AudioDevice& device() const { return *device_; }
    void EndFrame() override;
    // Asks `source` each frame while it waits for its clip.
    void Wait(AudioSource& source);

private:
    std::unique_ptr<AudioDevice> device_;
    std::vector<Ref<AudioSource>> waiting_;
};

}  // namespace engine
