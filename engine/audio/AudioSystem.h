#pragma once
// The engine's sound: the device it plays on, and the audio sources playing through it.

#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/core/EngineSystem.h"

namespace engine {

class AudioSystem final : public EngineSystem {
public:
    explicit AudioSystem(std::unique_ptr<AudioDevice> device) : device_(std::move(device)) {}

    // The sound of the running engine, or nullptr.
    [[nodiscard]] static AudioSystem* Current();

    [[nodiscard]] AudioDevice& device() const { return *device_; }
    void EndFrame() override { device_->Update(); }

private:
    std::unique_ptr<AudioDevice> device_;
};

}  // namespace engine
