#pragma once
// How a piece of text looks once it is turned into pixels: the size it is drawn at on the
// screen, its colours, its outline, how its lines line up and where they wrap.

#include <tuple>

#include "engine/render/Vertex.h"

namespace engine {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextAlignment {
    HorizontalAlign horizontal = HorizontalAlign::Center;
    VerticalAlign vertical = VerticalAlign::Middle;

    constexpr bool operator==(const TextAlignment&) const = default;
};

struct TextStyle {
    int pixelSize = 32;  // on the screen
    int outline = 0;     // pixels of outline around each glyph; 0: none
    Rgba8 fill{255, 255, 255, 255};
    Rgba8 outlineColor{43, 29, 20, 255};
    HorizontalAlign align = HorizontalAlign::Center;  // of the lines within the block
    int wrapWidth = 0;                                // pixels; 0 keeps each line whole

    [[nodiscard]] auto Tied() const {
        return std::tuple(pixelSize, outline, fill.r, fill.g, fill.b, outlineColor.r,
                          outlineColor.g, outlineColor.b, outlineColor.a, static_cast<int>(align),
                          wrapWidth);
    }
    bool operator<(const TextStyle& o) const { return Tied() < o.Tied(); }
    bool operator==(const TextStyle& o) const { return Tied() == o.Tied(); }
};

}  // namespace engine
