// How text breaks into lines: at line breaks always, and to fit a width at spaces or
// between CJK characters. A pretend font makes every character 10 pixels wide.

#include <gtest/gtest.h>

#include "engine/render/TextLayout.h"

namespace {

struct EvenFont final : engine::TextRasterizer {
    bool Available() override { return true; }
    int LineWidth(std::string_view utf8, int) override {
        int n = 0;
        for (unsigned char c : utf8)
            n += (c & 0xC0) != 0x80;  // one per character
        return n * 10;
    }
    int LineHeight(int size) override { return size; }
    std::optional<engine::Bitmap> RenderLine(std::string_view utf8, int size,
                                             int outline) override {
        if (utf8.empty()) return std::nullopt;
        // The outline pass: the same block, `outline` pixels fatter all round.
        engine::Bitmap b(LineWidth(utf8, size) + 2 * outline, size + 2 * outline);
        for (int y = 0; y < b.height; ++y) {
            for (int x = 0; x < b.width; ++x)
                b.Set(x, y, {255, 255, 255, 255});
        }
        return b;
    }
};

TEST(TextLayoutTest, LinesBreakAtBreaksAndToFitTheWidth) {
    struct Case {
        const char* text;
        int wrap;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"one line", 0, {"one line"}},
        {"你没有足够的宝石. \n ", 0, {"你没有足够的宝石. ", " "}},
        {"Add: street\n Email: a@b", 0, {"Add: street", " Email: a@b"}},
        {"Would you mind giving us some feedback?",
         150,
         {"Would you mind", "giving us some", "feedback?"}},
        {"你没有足够的星星来解锁它!", 60, {"你没有足够的", "星星来解锁它", "!"}},
        {"a verylongwordthatcannotbreak b", 100, {"a", "verylongwordthatcannotbreak", "b"}},
        {"", 0, {""}},
    };
    EvenFont font;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::TextStyle style;
        style.wrapWidth = c.wrap;
        EXPECT_EQ(engine::TextLayout::Lines(font, c.text, style), c.lines);
    }
}

TEST(TextLayoutTest, ThePictureHoldsTheLinesAlignedWithTheOutlineAround) {
    EvenFont font;
    engine::TextStyle style;
    style.pixelSize = 20;
    style.outline = 2;
    style.fill = {255, 255, 255, 255};
    style.outlineColor = {0, 0, 0, 255};
    style.align = engine::HorizontalAlign::Right;
    auto laid = engine::TextLayout::Compose(font, "abcd\nab", style);
    ASSERT_TRUE(laid);
    EXPECT_EQ(laid->blockWidth, 40);
    EXPECT_EQ(laid->blockHeight, 40);
    EXPECT_EQ(laid->image.width, 44);
    EXPECT_EQ(laid->image.height, 44);
    // The short second line sits at the right: its glyphs are white, the outline black.
    EXPECT_EQ(laid->image.At(40, 30).r, 255);
    EXPECT_EQ(laid->image.At(10, 30).a, 0);
    EXPECT_EQ(laid->image.At(42, 30), (engine::Rgba8{0, 0, 0, 255}));
    EXPECT_FALSE(engine::TextLayout::Compose(font, "", style));
}

}  // namespace
