// Sprites grouped on pages by the scenes that draw them, and the large see-through pictures
// cut in pieces: each group on pages of its own with its scenes, a greyed copy with its source,
// a sheet's pages.json that names what is not there refused by name, and pieces that keep
// every pixel the picture shows.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "tools/atlas/AtlasBuilder.h"
#include "tools/atlas/PageGroups.h"
#include "tools/atlas/SpritePieces.h"
#include "tools/common/ToolError.h"

namespace {

using tools::PageGroup;
using tools::SvgSource;

// A sheet "t" of four sprites, the last a greyed copy of the third.
struct PageGroupsTest : ::testing::Test {
    std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("pages-" + std::to_string(::getpid()) + ".json");
    std::vector<SvgSource> sprites;

    PageGroupsTest() {
        for (const char* stem : {"bar", "board", "gun"}) {
            SvgSource s;
            s.name = std::string("t/") + stem;
            s.width = 40;
            s.height = 30;
            sprites.push_back(s);
        }
        SvgSource gray = sprites.back();
        gray.name += "_gray";
        gray.isGrayCopy = true;
        sprites.push_back(gray);
    }
    ~PageGroupsTest() override { std::filesystem::remove(file); }

    std::vector<PageGroup> Read(const std::string& json) {
        std::ofstream(file) << json;
        return tools::PageGroups::Read(file, sprites);
    }
};

TEST_F(PageGroupsTest, EachGroupHasPagesOfItsOwnWithItsScenes) {
    std::vector<PageGroup> groups = Read(R"({"groups": [
        {"name": "loading", "scenes": ["Menu"], "sprites": ["bar"]},
        {"name": "armory", "scenes": ["Weapon", "Gameplay"], "sprites": ["gun"]},
        {"name": "rest"}]})");
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].sprites, (std::vector<std::size_t>{0}));
    EXPECT_EQ(groups[1].sprites, (std::vector<std::size_t>{2, 3})) << "the greyed copy follows";
    EXPECT_EQ(groups[2].sprites, (std::vector<std::size_t>{1}));

    tools::AtlasLayout layout = tools::AtlasBuilder::Layout(sprites, groups);
    ASSERT_EQ(layout.pages.size(), 3u);
    EXPECT_EQ(layout.sprites[2].page, layout.sprites[3].page);
    std::set<int> pages{layout.sprites[0].page, layout.sprites[1].page, layout.sprites[2].page};
    EXPECT_EQ(pages.size(), 3u);
    EXPECT_EQ(layout.pageScenes[static_cast<std::size_t>(layout.sprites[2].page)],
              (std::vector<std::string>{"Weapon", "Gameplay"}));
    EXPECT_TRUE(layout.pageScenes[static_cast<std::size_t>(layout.sprites[1].page)].empty());
}

TEST_F(PageGroupsTest, ASheetWithoutTheFileIsOneGroupNoSceneReadsAhead) {
    std::vector<PageGroup> groups = tools::PageGroups::Read(file, sprites);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].sprites.size(), sprites.size());
    EXPECT_TRUE(groups[0].scenes.empty());
}

TEST_F(PageGroupsTest, WhatTheFileGetsWrongIsRefusedByName) {
    struct Case {
        const char* json;
        const char* says;
    };
    const Case cases[] = {
        {"[]", "must be {\"groups\""},
        {R"({"groups": [{"name": "a", "sprites": ["bra"]}, {"name": "b"}]})",
         "\"bra\" is no sprite"},
        {R"({"groups": [{"name": "a", "sprites": ["bar"]}, {"name": "b", "sprites": ["bar"]}, {"name": "c"}]})",
         "\"bar\" is in another group"},
        {R"({"groups": [{"name": "a", "sprites": ["bar", "gun"]}]})", "\"board\" is in no group"},
        {R"({"groups": [{"name": "a"}, {"name": "b"}]})", "only one group may take the rest"},
        {R"({"groups": [{"name": "a", "sprite": ["bar"]}, {"name": "b"}]})",
         "no field is called \"sprite\""},
        {R"({"groups": [{"name": "a", "sprites": ["bar", "board", "gun"]}, {"name": "b"}]})",
         "group \"b\" has no sprite"},
        {R"({"groups": [{"name": "a", "scenes": "Menu"}]})", "\"scenes\" must list names"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            Read(c.json);
            ADD_FAILURE() << "accepted";
        } catch (const tools::ToolError& e) {
            std::string what = e.what();
            EXPECT_NE(what.find(file.string()), std::string::npos) << what;
            EXPECT_NE(what.find(c.says), std::string::npos) << what;
        }
    }
}

TEST(SpritePiecesTest, ASeeThroughPictureIsCutIntoTheBandsThatShowSomething) {
    // A strip of grass along the bottom and a branch in the top right corner.
    tools::Image frame(400, 300);
    frame.FillRect(0, 280, 400, 20, {60, 120, 40, 255});
    frame.FillRect(350, 10, 30, 40, {80, 60, 90, 128});
    frame.Set(200, 279, {10, 10, 10, 1});  // a faint tip above the grass
    std::vector<tools::Piece> pieces = tools::SpritePieces::Find(frame);
    ASSERT_EQ(pieces.size(), 2u);
    const int m = tools::SpritePieces::kMargin;
    EXPECT_EQ(pieces[0].x, 350 - m);
    EXPECT_EQ(pieces[0].y, 10 - m);
    EXPECT_EQ(pieces[0].w, 30 + 2 * m);
    EXPECT_EQ(pieces[0].h, 40 + 2 * m);
    EXPECT_EQ(pieces[1].x, 0);
    EXPECT_EQ(pieces[1].y, 279 - m);
    EXPECT_EQ(pieces[1].w, 400);
    EXPECT_EQ(pieces[1].h, 300 - (279 - m));
    // Every pixel that shows something is in a piece, with empty pixels around it.
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 400; ++x) {
            if (frame.At(x, y).a == 0) continue;
            bool inside = false;
            for (const tools::Piece& p : pieces)
                inside = inside || (x >= p.x && x < p.x + p.w && y >= p.y && y < p.y + p.h);
            ASSERT_TRUE(inside) << x << "," << y;
        }
    }
}

TEST(SpritePiecesTest, APictureThatShowsMostOfItselfStaysWhole) {
    tools::Image background(300, 200, {100, 100, 100, 255});
    EXPECT_TRUE(tools::SpritePieces::Find(background).empty());
    tools::Image nearlyFull(300, 200);
    nearlyFull.FillRect(0, 0, 300, 160, {1, 2, 3, 255});  // four fifths of it
    EXPECT_TRUE(tools::SpritePieces::Find(nearlyFull).empty());
    EXPECT_TRUE(tools::SpritePieces::Find(tools::Image(50, 50)).empty()) << "nothing shows";
}

}  // namespace
