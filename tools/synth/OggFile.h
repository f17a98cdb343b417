#pragma once
// Music as OGG Vorbis: encoded with a fixed stream serial so the same song gives the same bytes,
// and read back to prove it decodes, lasts as long as it should and does not clip.

#include <filesystem>
#include <string>
#include <vector>

#include "tools/synth/Synthesizer.h"

namespace tools {

class OggFile {
public:
    static constexpr int kSerial = 0x4c4c;  // any fixed number; a random one would change the bytes

    static void Write(const std::filesystem::path& path, const Stereo& music, float quality);
    // Decodes the whole file; throws naming it when it does not decode.
    static Stereo Read(const std::filesystem::path& path);
};

}  // namespace tools
