// The player sees what became of their save: a save that fails while they play, and a save
// that could not be read at the start and was kept aside, each in a notice that names the
// file and its folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/ui/Text.h"
#include "game/screens/popups/NoticePopup.h"
#include "game/texts/TextTable.h"
#include "tests/game/screens/ScreensFixture.h"
#include "tests/support/WidgetFinder.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using POP_UP = PopupStack::POP_UP;
using NOTE = NoticePopup::NOTE;

struct SaveNewsOnScreen : ::testing::Test {
    ScreensFixture game;

    [[nodiscard]] std::string Told() {
        if (!game.ui().IsShowing(POP_UP::note)) return "";
        return testing_support::WidgetFinder::Find<engine::Text>(
                   *game.ui().PopupObject(POP_UP::note), "txtContent")
            ->text();
    }
    [[nodiscard]] std::string Folder() const {
        return fs::absolute(game.world.dataFolder()).string();
    }
    void SaveInFrame() {
        game.manager().ProgressChanged();
        game.world.Step(2);  // saved at the first frame's end, told in the next
    }
    // The notice's words before the file it names.
    [[nodiscard]] std::string Opening(NOTE note) {
        return game.services().texts().Format(NoticePopup::TextKey(note), {""});
    }
};

TEST_F(SaveNewsOnScreen, AFailedSaveIsToldOnceWhileItGoesOnFailingAndAgainWhenItFailsAnew) {
    game.Start();
    game.world.Step(2);
    EXPECT_EQ(Told(), "") << "a save that works is no news";

    fs::remove_all(game.world.dataFolder());  // the disk is gone
    SaveInFrame();
    const std::string told = Told();
    EXPECT_EQ(told.rfind(Opening(NOTE::save_failed), 0), 0u) << told;
    EXPECT_NE(told.find("PlayerData.xml\n"), std::string::npos) << told;
    // The folder comes in lines broken at its slashes: every piece of it is there.
    for (const fs::path& part : fs::path(Folder())) {
        if (part != "/") {
            EXPECT_NE(told.find(part.string()), std::string::npos) << told;
        }
    }
    ASSERT_TRUE(game.Press("buDone"));
    SaveInFrame();
    EXPECT_EQ(Told(), "") << "told once while it goes on failing";

    fs::create_directories(game.world.dataFolder());
    SaveInFrame();
    fs::remove_all(game.world.dataFolder());
    SaveInFrame();
    EXPECT_NE(Told(), "") << "a save that fails after one worked is news again";
    fs::create_directories(game.world.dataFolder());
}

TEST_F(SaveNewsOnScreen, AnUnreadableSaveKeptAsideIsToldWithTheNameItWasKeptUnder) {
    std::ofstream(game.savePath()) << "forty-eight bytes that hold no save at all!!!!!!";
    game.Start();
    game.world.Step(2);
    fs::path kept;
    for (const fs::directory_entry& entry : fs::directory_iterator(game.world.dataFolder())) {
        if (entry.path().filename().string().starts_with("PlayerData.xml.unreadable-"))
            kept = entry.path();
    }
    ASSERT_FALSE(kept.empty()) << "the unreadable save was not kept aside";
    const std::string told = Told();
    EXPECT_EQ(told.rfind(Opening(NOTE::save_kept_aside), 0), 0u) << told;
    EXPECT_NE(told.find(kept.filename().string() + "\n"), std::string::npos) << told;
    ASSERT_TRUE(game.Press("buDone"));
    game.world.Step(2);
    EXPECT_EQ(Told(), "") << "told once";
}

}  // namespace
}  // namespace game
