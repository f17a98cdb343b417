// Words that would leave their box shrink, down to their limit and no further: as wide as the
// box at the most, or, wrapping, as tall; words that fit keep their size, and a text without a
// limit never shrinks. A pretend font makes every character half its size wide.

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "tests/support/TestWorld.h"

namespace {

struct HalfWidthFont final : engine::TextRasterizer {
    bool Available() override { return true; }
    int LineWidth(std::string_view utf8, int size) override {
        int n = 0;
        for (unsigned char c : utf8)
            n += (c & 0xC0) != 0x80;
        return n * (size / 2);
    }
    int LineHeight(int size) override { return size; }
    std::optional<engine::Bitmap> RenderLine(std::string_view, int, int) override {
        return std::nullopt;
    }
};

TEST(TextShrinkTest, LongWordsShrinkToTheirBoxDownToTheLimitAndNoFurther) {
    struct Case {
        const char* what;
        const char* words;
        engine::Vec2 box;
        bool wrap;
        float limit;
        bool shrinks;
        bool fits;
    };
    const Case cases[] = {
        {"fits as it is", "abcd", {100, 50}, false, 0.6f, false, true},
        {"twice too wide", "abcdefgh", {100, 50}, false, 0.6f, true, true},
        {"beyond the limit", "abcdefghijklmnop", {100, 50}, false, 0.6f, true, false},
        {"no limit", "abcdefgh", {100, 50}, false, 1.0f, false, false},
        {"wrapping, too tall", "ab ab ab ab", {60, 50}, true, 0.6f, true, true},
        {"wrapping, fits", "ab ab", {100, 50}, true, 0.6f, false, true},
        {"line breaks count", "ab\nab\nab", {100, 50}, true, 0.6f, true, false},
    };
    HalfWidthFont font;
    for (const Case& c : cases) {
        testing_support::TestWorld world;
        auto& text = engine::CreateGameObject("words").AddComponent<engine::Text>(c.words, 40.0f);
        text.SetSize(c.box);
        text.SetWrap(c.wrap);
        text.SetShrinkLimit(c.limit);
        const float drawn = text.DrawnSize(font);
        const engine::Vec2 extent = text.Extent(font);
        EXPECT_EQ(drawn < 40.0f, c.shrinks) << c.what << ": drawn at " << drawn;
        EXPECT_GE(drawn, 40.0f * c.limit) << c.what;
        EXPECT_FLOAT_EQ(text.fontSize(), 40.0f) << c.what;  // the size asked for stays
        const bool fits = extent.x <= c.box.x && (!c.wrap || extent.y <= c.box.y);
        EXPECT_EQ(fits, c.fits) << c.what << ": " << extent.x << " x " << extent.y;
        if (!c.fits && c.shrinks) {
            EXPECT_FLOAT_EQ(drawn, 40.0f * c.limit) << c.what;
        }
    }
}

TEST(TextShrinkTest, NewWordsOrANewBoxAreFittedAgain) {
    testing_support::TestWorld world;
    HalfWidthFont font;
    auto& text = engine::CreateGameObject("words").AddComponent<engine::Text>("abcd", 40.0f);
    text.SetSize({100, 50});
    text.SetShrinkLimit(0.5f);
    EXPECT_FLOAT_EQ(text.DrawnSize(font), 40.0f);
    text.SetText("abcdefgh");
    EXPECT_LT(text.DrawnSize(font), 40.0f);
    text.SetSize({400, 50});
    EXPECT_FLOAT_EQ(text.DrawnSize(font), 40.0f);
}

}  // namespace
