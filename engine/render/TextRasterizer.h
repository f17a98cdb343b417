#pragma once
// Text to pixels for the renderer, one line at a time.

#include <optional>
#include <string_view>

#include "engine/render/Bitmap.h"

namespace engine {

// Turns UTF-8 text into white pixels whose alpha carries the glyphs; the renderer tints
// them. One line at a time: line breaks and wrapping are the layout's business.
class TextRasterizer {
public:
    virtual ~TextRasterizer() = default;

    // False when the font cannot be opened (the reason has been logged once).
    [[nodiscard]] virtual bool Available() = 0;
    [[nodiscard]] virtual int LineWidth(std::string_view utf8, int pixelSize) = 0;
    [[nodiscard]] virtual int LineHeight(int pixelSize) = 0;
    // With `outline` > 0 the glyphs come out that many pixels fatter on every side (the
    // outline drawn under the text) and the image grows by 2 * outline each way.
    [[nodiscard]] virtual std::optional<Bitmap> RenderLine(std::string_view utf8, int pixelSize,
                                                           int outline) = 0;
};

}  // namespace engine
