// The atlas packer: sprites never overlap (borders included) and stay inside their pages, the
// border repeats the sprite's own edge, and what cannot fit a page is refused by name.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tools/atlas/AtlasBuilder.h"
#include "tools/common/Image.h"
#include "tools/common/ToolError.h"

namespace {

tools::SvgSource Sprite(const std::string& name, int w, int h) {
    tools::SvgSource s;
    s.name = "t/" + name;
    s.path = name + ".svg";
    s.width = w;
    s.height = h;
    return s;
}

TEST(AtlasTest, SpritesWithTheirBordersNeverOverlapAndStayOnTheirPage) {
    std::vector<tools::SvgSource> sprites;
    // A mix like a real sheet: a background, tall defence lines, many small icons.
    sprites.push_back(Sprite("bg", 1920, 1080));
    sprites.push_back(Sprite("bg2", 1920, 1080));
    for (int i = 0; i < 6; ++i)
        sprites.push_back(Sprite("line" + std::to_string(i), 200, 860));
    for (int i = 0; i < 120; ++i)
        sprites.push_back(Sprite("icon" + std::to_string(i), 60 + i % 70, 40 + (i * 7) % 90));
    sprites.push_back(Sprite("huge", 4092, 4092));  // exactly a page with its border
    tools::AtlasLayout layout = tools::AtlasBuilder::Layout(sprites);
    ASSERT_EQ(layout.sprites.size(), sprites.size());
    const int pad = tools::AtlasBuilder::kPadding;
    for (std::size_t a = 0; a < sprites.size(); ++a) {
        const auto& pa = layout.sprites[a];
        auto [pw, ph] = layout.pages[static_cast<std::size_t>(pa.page)];
        EXPECT_LE(pw, 4096);
        EXPECT_LE(ph, 4096);
        EXPECT_GE(pa.x - pad, 0);
        EXPECT_GE(pa.y - pad, 0);
        EXPECT_LE(pa.x + sprites[a].width + pad, pw) << sprites[a].name;
        EXPECT_LE(pa.y + sprites[a].height + pad, ph) << sprites[a].name;
        for (std::size_t b = a + 1; b < sprites.size(); ++b) {
            const auto& pb = layout.sprites[b];
            if (pa.page != pb.page) continue;
            bool apart = pa.x + sprites[a].width + pad <= pb.x - pad ||
                         pb.x + sprites[b].width + pad <= pa.x - pad ||
                         pa.y + sprites[a].height + pad <= pb.y - pad ||
                         pb.y + sprites[b].height + pad <= pa.y - pad;
            EXPECT_TRUE(apart) << sprites[a].name << " overlaps " << sprites[b].name;
        }
    }
    // The two backgrounds and the page-sized sprite have a page each, exactly their size;
    // everything else shares as few pages as it can.
    std::set<int> shared;
    for (std::size_t a = 0; a < sprites.size(); ++a) {
        const auto& pa = layout.sprites[a];
        auto [pw, ph] = layout.pages[static_cast<std::size_t>(pa.page)];
        bool large = static_cast<long long>(sprites[a].width) * sprites[a].height >=
                     tools::AtlasBuilder::kOwnPageArea;
        if (!large) {
            shared.insert(pa.page);
            continue;
        }
        EXPECT_EQ(pw, sprites[a].width + 2 * pad) << sprites[a].name;
        EXPECT_EQ(ph, sprites[a].height + 2 * pad) << sprites[a].name;
        for (std::size_t b = 0; b < sprites.size(); ++b)
            EXPECT_TRUE(b == a || layout.sprites[b].page != pa.page) << sprites[a].name;
    }
    EXPECT_LE(shared.size(), 2u);
    EXPECT_EQ(layout.pages.size(), shared.size() + 3);

    sprites.push_back(Sprite("too_big", 4093, 10));
    EXPECT_THROW(tools::AtlasBuilder::Layout(sprites), tools::ToolError);
}

TEST(AtlasTest, TheBorderRepeatsTheSpritesEdge) {
    tools::Image sprite(3, 2);
    sprite.Set(0, 0, {255, 0, 0, 255});
    sprite.Set(2, 1, {0, 0, 255, 128});
    tools::Image page(3 + 4, 2 + 4, {9, 9, 9, 9});
    page.BlitExtruded(sprite, 2, 2, 2);
    EXPECT_EQ(page.At(0, 0).r, 255);  // the corner repeats the sprite's corner
    EXPECT_EQ(page.At(1, 2).r, 255);
    EXPECT_EQ(page.At(6, 5).b, 0 + 255);
    EXPECT_EQ(page.At(6, 5).a, 128);
    EXPECT_EQ(page.At(3, 0).a, 0);  // above a transparent edge pixel stays transparent
}

}  // namespace
