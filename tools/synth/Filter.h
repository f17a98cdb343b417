#pragma once
// A state-variable filter (two integrators in a loop), stable while its cutoff sweeps, which is
// what makes the falling "wah" of an explosion or a zombie's throat.

#include "tools/synth/Recipe.h"

namespace tools {

class Filter {
public:
    Filter(FilterKind kind, double q) : kind_(kind), damping_(1.0 / q) {}

    double Process(double input, double cutoff, double sampleRate);

private:
    FilterKind kind_;
    double damping_;
    double low_ = 0.0;
    double band_ = 0.0;
};

}  // namespace tools
