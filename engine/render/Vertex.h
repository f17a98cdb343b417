#pragma once
// What the drawing device takes: triangles of vertices with a screen position in pixels,
// an 8-bit colour that tints the texture, and texture coordinates from 0 to 1.

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

struct Rgba8 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr bool operator==(const Rgba8&) const = default;

    [[nodiscard]] static std::uint8_t Channel(float v) {
        return static_cast<std::uint8_t>(Clamp01(v) * 255.0f + 0.5f);
    }
    [[nodiscard]] static Rgba8 From(Color c) {
        return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
    }
};

struct Vertex {
    Vec2 position;
    Rgba8 color;
    Vec2 uv;
};

}  // namespace engine
