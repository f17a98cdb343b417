/*
 * Filters a mono send once per output channel and adds the result to what the channel already
 * holds. The comb filters all read the same send and sum into one buffer, which the all-pass
 * filters then rework in turn.
 */
#include "tools/synth/Reverb.h"

#include <cstddef>

namespace tools {
namespace {

constexpr int kCombs[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr int kAllPasses[] = {556, 441, 341, 225};

}  // namespace

// Sizes from 0 to 1 map to a feedback of 0.7 to 0.98; staying below 1 is what makes the tail die
// away.
Reverb::Reverb(double size, double damp) : feedback_(0.7 + 0.28 * size), damp_(damp) {}

void Reverb::Channel(const std::vector<float>& send, std::vector<float>& out, int spread) const {
    const std::size_t n = send.size();
    std::vector<double> wet(n, 0.0);
    for (int length : kCombs) {
        std::vector<double> line(static_cast<std::size_t>(length + spread), 0.0);
        std::size_t pos = 0;
        double store = 0.0;
        for (std::size_t i = 0; i < n; ++i) {
            double y = line[pos];
            // Averages with the previous value, so high tones fade faster on each trip round the
            // line.
            store = y * (1.0 - damp_) + store * damp_;
            line[pos] = send[i] * 0.015 + store * feedback_;
            if (++pos == line.size()) pos = 0;
            wet[i] += y;
        }
    }
    for (int length : kAllPasses) {
        std::vector<double> line(static_cast<std::size_t>(length + spread), 0.0);
        std::size_t pos = 0;
        for (std::size_t i = 0; i < n; ++i) {
            double buffered = line[pos];
            double input = wet[i];
            wet[i] = buffered - input;
            line[pos] = input + buffered * 0.5;
            if (++pos == line.size()) pos = 0;
        }
    }
    for (std::size_t i = 0; i < n; ++i)
        out[i] += static_cast<float>(wet[i]);
}

void Reverb::Process(const std::vector<float>& send, std::vector<float>& left,
                     std::vector<float>& right) const {
    Channel(send, left, 0);
    // 23 extra samples in each delay line set the right channel apart.
    Channel(send, right, 23);
}

}  // namespace tools
