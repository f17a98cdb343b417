#pragma once
// What the battle's picture tests share: a test world that keeps each frame's picture, and how
// much of a part of the picture changed between two frames.

#include <cstdlib>

#include "engine/render/Bitmap.h"
#include "tests/support/TestWorld.h"

namespace game {

inline testing_support::TestWorld::Options Drawn() {
    testing_support::TestWorld::Options options;
    options.keepPicture = true;
    return options;
}

// Pixels of the rectangle (in the 1920 x 1080 picture) whose red, green and blue together
// differ by more than `tolerance` between two frames.
inline int PixelsChanged(const engine::Bitmap& a, const engine::Bitmap& b, int x0, int y0, int x1,
                         int y1, int tolerance) {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            engine::Rgba8 p = a.At(x, y), q = b.At(x, y);
            n += (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b)) > tolerance;
        }
    }
    return n;
}

}  // namespace game
