#pragma once
// 16-bit PCM mono WAV at 44100 Hz, the form of every effect. Writing refuses a sample that would
// clip; reading is for the tests and checks.

#include <filesystem>
#include <string>
#include <vector>

namespace tools {

class WavFile {
public:
    // Throws a ToolError naming `source` when a sample reaches full scale (it would clip).
    static void Write(const std::filesystem::path& path, const std::vector<float>& samples,
                      const std::string& source);
    struct Contents {
        int channels = 0;
        int sampleRate = 0;
        int bitsPerSample = 0;
        std::vector<float> samples;  // interleaved, -1..1
    };
    static Contents Read(const std::filesystem::path& path);
};

}  // namespace tools
