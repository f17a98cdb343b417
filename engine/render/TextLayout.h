#pragma once
// Lays text out into one picture: splits it at line breaks, wraps long lines at spaces or
// between CJK characters, lines the lines up and puts the outline under the glyphs. The
// picture is drawn later with a tint whose alpha fades it.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/TextStyle.h"

namespace engine {

struct LaidOutText {
    Bitmap image;
    int blockWidth = 0;  // the lines' extent, without the outline around it
    int blockHeight = 0;
    int padding = 0;  // the outline's room on every side of the block
};

class TextLayout {
public:
    // The lines the text breaks into (without their break characters).
    [[nodiscard]] static std::vector<std::string> Lines(TextRasterizer& rasterizer,
                                                        std::string_view text,
                                                        const TextStyle& style);
    // The lines' extent in pixels (the widest line, the lines' height), without the outline.
    struct Extent {
        int width = 0;
        int height = 0;
    };
    [[nodiscard]] static Extent Measure(TextRasterizer& rasterizer, std::string_view text,
                                        const TextStyle& style);
    // The picture; empty for text with nothing to draw or without a font.
    [[nodiscard]] static std::optional<LaidOutText> Compose(TextRasterizer& rasterizer,
                                                            std::string_view text,
                                                            const TextStyle& style);
};

}  // namespace engine
