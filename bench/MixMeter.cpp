// How loud a recorded mix is: raw 44.1 kHz stereo as SDL's disk audio driver writes what the
// speaker would play (16-bit or 32-bit float samples). One row per file: its length, the peak
// and the RMS in dBFS, the loudest 400 ms (RMS), and the clipped samples: a 16-bit sample at
// its limit, or a float one past full scale, which the speaker's 16 bits cut off.
// Run: build/bench/MixMeter [--format s16|f32] FILE...   (bench/mix-bench.sh records them)

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr std::size_t kWindowFrames = kRate * 4 / 10;

struct Figures {
    double seconds = 0.0;
    double peak = 0.0;
    double rms = 0.0;
    double loudestWindowRms = 0.0;
    long clipped = 0;
};

// Every sample as a fraction of full scale; `clipped` counts the ones at or past it.
std::vector<float> Samples(const std::vector<char>& bytes, bool f32, long& clipped) {
    std::vector<float> samples;
    if (f32) {
        samples.resize(bytes.size() / sizeof(float));
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
        for (float v : samples)
            clipped += std::abs(v) > 1.0f ? 1 : 0;
        return samples;
    }
    samples.resize(bytes.size() / sizeof(std::int16_t));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        std::int16_t v;
        std::memcpy(&v, bytes.data() + 2 * i, sizeof v);
        clipped += v >= 32767 || v <= -32768 ? 1 : 0;
        samples[i] = static_cast<float>(v) / 32768.0f;
    }
    return samples;
}

Figures Measure(const std::vector<float>& samples, long clipped) {
    Figures f;
    f.clipped = clipped;
    const std::size_t frames = samples.size() / kChannels;
    f.seconds = static_cast<double>(frames) / kRate;
    double sum = 0.0;
    for (float v : samples) {
        f.peak = std::max(f.peak, static_cast<double>(std::abs(v)));
        sum += static_cast<double>(v) * v;
    }
    if (!samples.empty()) f.rms = std::sqrt(sum / static_cast<double>(samples.size()));
    // The loudest stretch the length of a burst of fire, a window sliding a frame at a time.
    double window = 0.0;
    for (std::size_t i = 0; i < frames; ++i) {
        for (int c = 0; c < kChannels; ++c) {
            double v = samples[i * kChannels + c];
            window += v * v;
            if (i >= kWindowFrames) {
                double old = samples[(i - kWindowFrames) * kChannels + c];
                window -= old * old;
            }
        }
        if (i + 1 >= kWindowFrames) {
            double rms = std::sqrt(std::max(0.0, window) / (kWindowFrames * kChannels));
            f.loudestWindowRms = std::max(f.loudestWindowRms, rms);
        }
    }
    return f;
}

std::string Decibels(double level) {
    if (level <= 0.0) return "-inf";
    char text[32];
    std::snprintf(text, sizeof text, "%+.1f", 20.0 * std::log10(level));
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    bool f32 = true;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--format" && i + 1 < argc) {
            std::string format = argv[++i];
            if (format != "s16" && format != "f32") {
                std::fprintf(stderr, "MixMeter: --format needs s16 or f32, not '%s'\n",
                             format.c_str());
                return 2;
            }
            f32 = format == "f32";
        } else if (arg.starts_with("--")) {
            std::fprintf(stderr, "MixMeter: unknown option '%s' (--format s16|f32)\n", arg.c_str());
            return 2;
        } else {
            files.push_back(arg);
        }
    }
    if (files.empty()) {
        std::fprintf(stderr, "usage: MixMeter [--format s16|f32] FILE...\n");
        return 2;
    }
    std::printf("%-28s %8s %10s %9s %16s %8s\n", "recording", "seconds", "peak dBFS", "RMS dBFS",
                "loudest 0.4 s", "clipped");
    int status = 0;
    for (const std::string& file : files) {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "MixMeter: cannot read %s\n", file.c_str());
            status = 1;
            continue;
        }
        std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
        long clipped = 0;
        std::vector<float> samples = Samples(bytes, f32, clipped);
        Figures f = Measure(samples, clipped);
        std::string name = file.substr(file.find_last_of('/') + 1);
        std::printf("%-28s %8.1f %10s %9s %16s %8ld\n", name.c_str(), f.seconds,
                    Decibels(f.peak).c_str(), Decibels(f.rms).c_str(),
                    Decibels(f.loudestWindowRms).c_str(), f.clipped);
    }
    return status;
}
