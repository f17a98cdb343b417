/*
 * Turns text into lines and lines into one bitmap. Lines cuts the text at newlines and hands each
 * paragraph to Wrap, which fills lines with the unbreakable runs found by Pieces. Measure and
 * Compose both start from Lines, so they agree on the breaks for the same text and style. Compose
 * then renders each line through the rasterizer and paints fill before outline, because PaintUnder
 * leaves earlier ink on top.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

namespace engine {
namespace {

// Length of the UTF-8 sequence that starts with `lead`; a stray byte counts as one.
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

char32_t CodePoint(std::string_view s, std::size_t at, std::size_t len) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[at + i]); };
    if (len == 1) return byte(0);
    // The mask drops the length bits of the lead byte: 0x1F for two bytes, 0x0F for three, 0x07
    // for four. C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
    char32_t cp = byte(0) & (0xFF >> (len + 1));
    for (std::size_t i = 1; i < len; ++i)
        cp = (cp << 6) | (byte(i) & 0x3F);
    return cp;
}

// Chinese, Japanese and Korean text may break between any two characters.
bool BreaksAnywhere(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF);
}

// Pieces of a paragraph that stay together: a word with the spaces after it, or one CJK
// character (with any spaces after it).
std::vector<std::string_view> Pieces(std::string_view paragraph) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0, i = 0;
    bool afterSpace = false;
    while (i < paragraph.size()) {
        // A sequence cut short by the end of the text is clipped to the bytes left, so CodePoint
        // never reads past them.
        std::size_t len = std::min(SequenceLength(static_cast<unsigned char>(paragraph[i])),
                                   paragraph.size() - i);
        char32_t cp = CodePoint(paragraph, i, len);
        bool space = cp == U' ';
        bool cjk = BreaksAnywhere(cp);
        // A space never starts a new piece after other characters, so "ab  cd" gives "ab  " and
        // "cd".
        if (i > start && !space && (afterSpace || cjk)) {
            pieces.push_back(paragraph.substr(start, i - start));
            start = i;
        }
        i += len;
        // A CJK character counts like a space here, so a Latin word right after it starts its own
        // piece.
        afterSpace = space || cjk;
    }
    if (i > start) pieces.push_back(paragraph.substr(start));
    return pieces;
}

std::string_view TrimEnd(std::string_view s) {
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

void Wrap(TextRasterizer& rasterizer, std::string_view paragraph, const TextStyle& style,
          std::vector<std::string>& lines) {
    // An empty paragraph still adds one empty line, which keeps a blank line's height in the
    // block.
    if (style.wrapWidth <= 0 || paragraph.empty()) {
        lines.emplace_back(paragraph);
        return;
    }
    std::string line;
    for (std::string_view piece : Pieces(paragraph)) {
        std::string candidate = line + std::string(piece);
        // The width is measured without trailing spaces, so a space at the end cannot force a
        // break. An empty line takes its first piece whatever its width: a word wider than the
        // limit overflows instead of being split.
        if (!line.empty() &&
            rasterizer.LineWidth(TrimEnd(candidate), style.pixelSize) > style.wrapWidth) {
            lines.emplace_back(TrimEnd(line));
            line = std::string(piece);
        } else {
            line = std::move(candidate);
        }
    }
    lines.emplace_back(TrimEnd(line));
}

// Paints white glyphs of `glyphs` in `rgb`, under what `target` holds ("over" with straight
// alpha: what is already there stays on top).
void PaintUnder(Bitmap& target, const Bitmap& glyphs, int atX, int atY, Rgba8 rgb) {
    for (int y = 0; y < glyphs.height; ++y) {
        int ty = atY + y;
        if (ty < 0 || ty >= target.height) continue;
        for (int x = 0; x < glyphs.width; ++x) {
            int tx = atX + x;
            if (tx < 0 || tx >= target.width) continue;
            float a = static_cast<float>(glyphs.At(x, y).a) / 255.0f * rgb.a / 255.0f;
            // Skipping clear ink also keeps `out` above zero, which the division in `mix` relies
            // on.
            if (a <= 0.0f) continue;
            Rgba8 top = target.At(tx, ty);
            float ta = static_cast<float>(top.a) / 255.0f;
            // Half-covered white (ta 0.5) over a solid black outline (a 1) gives out = 0.5 + 1 *
            // 0.5 = 1 and a channel of 127.5, stored as 128.
            float out = ta + a * (1.0f - ta);
            auto mix = [&](std::uint8_t over, std::uint8_t under) {
                float v = (over * ta + under * a * (1.0f - ta)) / out;
                return static_cast<std::uint8_t>(std::clamp(v + 0.5f, 0.0f, 255.0f));
            };
            target.Set(
                tx, ty,
                {mix(top.r, rgb.r), mix(top.g, rgb.g), mix(top.b, rgb.b), Rgba8::Channel(out)});
        }
    }
}

}  // namespace

std::vector<std::string> TextLayout::Lines(TextRasterizer& rasterizer, std::string_view text,
                                           const TextStyle& style) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The bound includes text.size(), so "a\n" yields "a" and an empty line, and empty text yields
    // one empty line. The step past the last end makes start exceed the size and ends the loop.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view paragraph = text.substr(start, end - start);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
        Wrap(rasterizer, paragraph, style, lines);
        start = end + 1;
    }
    return lines;
}

// Without a font the extent is 0 x 0. Empty text measures 0 wide but one line high, whereas
// Compose returns no picture for it.
TextLayout::Extent TextLayout::Measure(TextRasterizer& rasterizer, std::string_view text,
                                       const TextStyle& style) {
    Extent extent;
    if (!rasterizer.Available()) return extent;
    std::vector<std::string> lines = Lines(rasterizer, text, style);
    for (const std::string& line : lines) {
        if (!line.empty())
            extent.width = std::max(extent.width, rasterizer.LineWidth(line, style.pixelSize));
    }
    extent.height = rasterizer.LineHeight(style.pixelSize) * static_cast<int>(lines.size());
    return extent;
}

std::optional<LaidOutText> TextLayout::Compose(TextRasterizer& rasterizer, std::string_view text,
                                               const TextStyle& style) {
    if (text.empty() || !rasterizer.Available()) return std::nullopt;
    std::vector<std::string> lines = Lines(rasterizer, text, style);
    struct RenderedLine {
        std::optional<Bitmap> fill;
        std::optional<Bitmap> outline;
    };
    std::vector<RenderedLine> rendered;
    int width = 0;
    for (const std::string& line : lines) {
        RenderedLine r;
        if (!line.empty()) {
            r.fill = rasterizer.RenderLine(line, style.pixelSize, 0);
            if (style.outline > 0)
                r.outline = rasterizer.RenderLine(line, style.pixelSize, style.outline);
        }
        // The block is as wide as the widest rendered fill. A line that is empty or fails to
        // render adds no width but keeps its slot, so the lines below it stay in place.
        if (r.fill) width = std::max(width, r.fill->width);
        rendered.push_back(std::move(r));
    }
    if (width == 0) return std::nullopt;

    int lineHeight = rasterizer.LineHeight(style.pixelSize);
    int pad = std::max(0, style.outline);
    LaidOutText out;
    out.blockWidth = width;
    out.blockHeight = lineHeight * static_cast<int>(lines.size());
    out.padding = pad;
    out.image = Bitmap(width + 2 * pad, out.blockHeight + 2 * pad);
    Rgba8 fill = style.fill;
    // The picture is made opaque because the fade comes at drawing time. TextStyle's comparison
    // leaves out fill.a, so styles that compare equal must give the same pixels.
    fill.a = 255;
    for (std::size_t i = 0; i < rendered.size(); ++i) {
        if (!rendered[i].fill) continue;
        int lw = rendered[i].fill->width;
        int x = style.align == HorizontalAlign::Left    ? 0
                : style.align == HorizontalAlign::Right ? width - lw
                                                        : (width - lw) / 2;
        int y = static_cast<int>(i) * lineHeight;
        // The fill goes first to stay on top. Its offset is x + pad while the outline starts at x,
        // since the outline bitmap is larger by the outline's width on each side: with a pad of 3,
        // both sets of glyphs line up.
        PaintUnder(out.image, *rendered[i].fill, x + pad, y + pad, fill);
        if (rendered[i].outline)
            PaintUnder(out.image, *rendered[i].outline, x, y, style.outlineColor);
    }
    // Clear pixels take the colour of their neighbours' ink, so that filtering at the
    // edges never darkens the text.
    Rgba8 edge = pad > 0 ? style.outlineColor : fill;
    for (int y = 0; y < out.image.height; ++y) {
        for (int x = 0; x < out.image.width; ++x) {
            if (out.image.At(x, y).a == 0) out.image.Set(x, y, {edge.r, edge.g, edge.b, 0});
        }
    }
    return out;
}

}  // namespace engine
