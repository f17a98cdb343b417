#pragma once
// The game's random source. Unseeded it starts from the system's entropy; tests and
// --seed N make it repeat. The same seed gives the same numbers on every platform.

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class Random {
public:
    static void InitState(std::uint32_t seed);
    static void Randomize();  // a fresh seed from the system

    // a <= r <= b: both ends can come up.
    [[nodiscard]] static float Range(float a, float b);
    // a <= r < b; `a` when b <= a.
    [[nodiscard]] static int Range(int a, int b);
    // 0 <= r <= 1.
    [[nodiscard]] static float value();
    [[nodiscard]] static Vec2 insideUnitCircle();
    [[nodiscard]] static Vec3 insideUnitSphere();
    [[nodiscard]] static std::uint32_t Next();
};

}  // namespace engine
