/*
 * Draws every number from one shared Mersenne Twister, so after seeding, the order of calls
 * decides what each caller gets.
 */
#include "engine/platform/Random.h"

#include <random>

namespace engine {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

}  // namespace

void Random::InitState(std::uint32_t seed) {
    Generator().seed(seed);
}

void Random::Randomize() {
    Generator().seed(std::random_device{}());
}

std::uint32_t Random::Next() {
    return static_cast<std::uint32_t>(Generator()());
}

float Random::value() {
    return static_cast<float>(static_cast<double>(Next()) / 4294967295.0);
}

float Random::Range(float a, float b) {
    double u = static_cast<double>(Next()) / 4294967295.0;
    return static_cast<float>(a + (static_cast<double>(b) - a) * u);
}

int Random::Range(int a, int b) {
    // Returning here draws nothing from the generator and keeps the span below from being zero.
    if (b <= a) return a;
    // Rejection keeps every value equally likely whatever the span.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    // The largest multiple of the span within 2^32: for a span of 6 it is 4294967292, so the top
    // four draws are thrown back.
    std::uint64_t limit = (std::uint64_t{1} << 32) / span * span;
    std::uint64_t x;
    do {
        x = Next();
    } while (x >= limit);
    return static_cast<int>(a + static_cast<std::int64_t>(x % span));
}

Vec2 Random::insideUnitCircle() {
    for (;;) {
        // Points in the square's corners are rejected, so the number of draws varies; the braces
        // fix x before y.
        Vec2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrLength() <= 1.0f) return p;
    }
}

Vec3 Random::insideUnitSphere() {
    for (;;) {
        Vec3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
    }
}

}  // namespace engine
