#include "tools/synth/Filter.h"

#include <algorithm>
#include <cmath>

namespace tools {

double Filter::Process(double input, double cutoff, double sampleRate) {
    // Two passes at twice the rate keep the loop stable up to high cutoffs.
    double f = 2.0 * std::sin(M_PI * std::min(cutoff, sampleRate * 0.24) / (2.0 * sampleRate));
    double high = 0.0;
    for (int pass = 0; pass < 2; ++pass) {
        low_ += f * band_;
        high = input - low_ - damping_ * band_;
        band_ += f * high;
    }
    switch (kind_) {
        case FilterKind::LowPass:
            return low_;
        case FilterKind::HighPass:
            return high;
        case FilterKind::BandPass:
            return band_;
    }
    return low_;
}

}  // namespace tools
