#pragma once
// A small seeded random source of our own (PCG32), so that noise and humanising come out the
// same on every machine and every build: the same recipe always gives the same bytes.

#include <cstdint>

namespace tools {

class Pcg {
public:
    explicit Pcg(std::uint64_t seed, std::uint64_t stream = 1)
        : state_(0), increment_((stream << 1u) | 1u) {
        Next();
        state_ += seed;
        Next();
    }

    std::uint32_t Next() {
        std::uint64_t old = state_;
        state_ = old * 6364136223846793005ULL + increment_;
        auto shifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        auto rotation = static_cast<std::uint32_t>(old >> 59u);
        return (shifted >> rotation) | (shifted << ((32u - rotation) & 31u));
    }
    // Uniform in [-1, 1).
    double Bipolar() { return Next() / 2147483648.0 - 1.0; }

private:
    std::uint64_t state_;
    std::uint64_t increment_;
};

}  // namespace tools
