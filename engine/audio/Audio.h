#pragma once
// Questions about the running engine's sound as a whole.

#include <vector>

#include "engine/audio/NullAudioDevice.h"

namespace engine {

class Audio {
public:
    // True when sound reaches a device; false for a headless run or a machine without one.
    [[nodiscard]] static bool audible();
    // Every play the silent device has recorded, oldest first (empty on a real device).
    [[nodiscard]] static const std::vector<PlayRecord>& Plays();
    // The most sounds that played at once on the silent device (music included), since the
    // start or the last ClearPlays; 0 on a real device.
    [[nodiscard]] static std::size_t PeakVoices();
    static void ClearPlays();
};

}  // namespace engine
