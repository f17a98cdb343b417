// Where the desktop window opens: the place the settings file keeps, read back as written, a
// broken value said and passed over, and a place no display shows brought onto one.

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "engine/backend/WindowPlacement.h"
#include "engine/platform/Settings.h"
#include "tests/support/TestWorld.h"

using engine::Settings;
using engine::WindowPlacement;
using Area = WindowPlacement::Area;
using testing_support::TestWorld;

namespace {

struct WindowPlacementTest : ::testing::Test {
    TestWorld world{{.settingsOnDisk = true}};

    // Replaces the whole settings file with a header and the given lines, then opens it. The
    // temporary stream closes at the end of its statement, so the text is on disk before Open
    // reads it.
    void Write(const std::string& lines) {
        std::ofstream(world.dataFolder() / "settings") << "# lastline settings 1\n" << lines;
        Settings::Open(world.dataFolder() / "settings");
    }
};

TEST_F(WindowPlacementTest, WhatIsKeptIsReadBackAtTheNextStart) {
    EXPECT_FALSE(WindowPlacement::Read().area) << "nothing kept: the usual place";
    // A negative x is an ordinary place: a display to the left of the primary one has negative
    // coordinates.
    WindowPlacement::StoreArea({-1200, 40, 1024, 576}, 1);
    WindowPlacement::StoreFullscreen(true);
    ASSERT_TRUE(Settings::Save());
    // Opens the file anew, so the values checked below have been through the disk and are not just
    // those still in memory.
    Settings::Open(world.dataFolder() / "settings");
    const WindowPlacement::Stored stored = WindowPlacement::Read();
    EXPECT_EQ(stored.area, (Area{-1200, 40, 1024, 576}));
    EXPECT_EQ(stored.display, 1);
    EXPECT_TRUE(stored.fullscreen);
}

TEST_F(WindowPlacementTest, ABrokenValueIsSaidAndPassedOverAndLeftInTheFile) {
    struct Case {
        const char* lines;
        // Text the log must hold exactly once, or null when the case must log no settings message.
        const char* said;
        bool area;
        bool fullscreen;
    };
    // An area needs all four of its numbers. One of the wrong kind or an impossible size is
    // reported, while a missing one, as in the third case, gives no area silently. Area and
    // fullscreen are judged apart: a bad Fullscreen leaves a good area standing.
    const Case cases[] = {
        {"s WindowWidth wide\ni WindowHeight 500\ni WindowX 1\ni WindowY 1\n",
         "WindowWidth is \"wide\", not a whole number", false, false},
        {"i WindowWidth 100\ni WindowHeight 500\ni WindowX 1\ni WindowY 1\n",
         "a window of 100 x 500 is no size", false, false},
        {"i WindowWidth 800\ni WindowHeight 450\ni WindowY 1\n", nullptr, false, false},
        {"s Fullscreen yes\ni WindowWidth 800\ni WindowHeight 450\ni WindowX 0\ni WindowY 0\n",
         "Fullscreen is \"yes\", neither on nor off", true, false},
        {"s Fullscreen on\ni WindowX 0\n", nullptr, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        // Cleared before the file is opened, so the counts below cover both opening and reading
        // this case and nothing from the one before.
        world.log().Clear();
        Write(c.lines);
        // Taken after opening and before Read, so the comparison at the end shows whether Read
        // itself changed the store.
        const std::string before = Settings::Serialize();
        const WindowPlacement::Stored stored = WindowPlacement::Read();
        EXPECT_EQ(stored.area.has_value(), c.area);
        EXPECT_EQ(stored.fullscreen, c.fullscreen);
        if (c.said) {
            EXPECT_EQ(world.log().Count(c.said), 1u) << "said once";
        } else {
            EXPECT_EQ(world.log().Count("settings:"), 0u);
        }
        EXPECT_EQ(Settings::Serialize(), before) << "the store is left as the player had it";
    }
}

// Needs no fixture, because the displays are passed in as an argument.
TEST(WindowPlacement, APlaceNoDisplayShowsComesBackOnOne) {
    // A wide display on the left, the primary one first, of 1920 x 1080 and 1280 x 1024.
    const std::vector<Area> displays{{0, 0, 1920, 1080}, {-1280, 56, 1280, 1024}};
    struct Case {
        const char* what;
        Area wanted;
        int display;
        Area opens;
    };
    // At x 1800, 120 pixels of the window remain on the 1920 wide display and it stays; at 1860
    // just 60 remain and it is centred: (1920 - 800) / 2 = 560, (1080 - 450) / 2 = 315. A display
    // number of 3 is past the list of two, so the place is kept if another display shows it and
    // otherwise centred on the first. A window too large for its display takes that display's
    // whole area.
    const Case cases[] = {
        {"where it was", {100, 80, 800, 450}, 0, {100, 80, 800, 450}},
        {"on the second display", {-1000, 200, 800, 450}, 1, {-1000, 200, 800, 450}},
        {"mostly off the right edge, its grip still on it",
         {1800, 0, 800, 450},
         0,
         {1800, 0, 800, 450}},
        {"off the right edge", {1860, 0, 800, 450}, 0, {560, 315, 800, 450}},
        {"its top above the display", {100, -20, 800, 450}, 0, {560, 315, 800, 450}},
        {"on a display since unplugged, now off every screen",
         {5000, 3000, 800, 450},
         3,
         {560, 315, 800, 450}},
        {"on a display since unplugged, still on another",
         {-1000, 200, 800, 450},
         3,
         {-1000, 200, 800, 450}},
        {"larger than its display", {-1300, 0, 2560, 1440}, 1, {-1280, 56, 1280, 1024}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WindowPlacement::Visible(c.wanted, c.display, displays), c.opens) << c.what;
    }
    // With an empty list there is nothing to centre on, so the wanted area comes back unchanged.
    EXPECT_EQ(WindowPlacement::Visible({5, 5, 800, 450}, 0, {}), (Area{5, 5, 800, 450}))
        << "no display known: as wanted";
}

}  // namespace
