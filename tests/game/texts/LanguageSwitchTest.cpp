// The language switch of the settings popup, through the real settings file: the screen on
// view and the popup over it speak the new language at once, the popups not yet shown speak
// it when they are, the choice is in the file the moment it is made, and the next start
// speaks it. Names, saves and the settings' other keys never change with it.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/platform/Settings.h"
#include "game/content/DesignerData.h"
#include "game/content/GameSetup.h"
#include "game/screens/popups/NoticePopup.h"
#include "game/services/MotionSetting.h"
#include "game/texts/TextTable.h"
#include "tests/game/screens/MetaScreensFixture.h"

namespace game {
namespace {

using POP_UP = PopupStack::POP_UP;
using SCENE = SceneChanger::SCENE;

std::string FileText(const std::filesystem::path& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST(LanguageSwitch, TheScreenOnViewSpeaksTheChoiceAtOnceAndTheNextStartKeepsIt) {
    MetaScreens game({.settingsOnDisk = true});
    const std::filesystem::path file = game.world.dataFolder() / "settings";
    game.Seed({3});
    game.Open(SCENE::Menu);
    EXPECT_EQ(game.TextOnScreen("txtGnegDuo"), "更多游戏");  // the game as it always was
    game.ui().Show(POP_UP::setting);
    game.world.Step();
    EXPECT_EQ(game.TextOnPopup(POP_UP::setting, "title/txtTitle"), "设置");

    ASSERT_TRUE(game.Press("buLanguage"));
    game.world.Step();
    EXPECT_EQ(game.services().texts().language(), Language::en);
    EXPECT_EQ(game.TextOnScreen("txtGnegDuo"), "More Games");
    EXPECT_EQ(game.TextOnPopup(POP_UP::setting, "title/txtTitle"), "SETTINGS");
    EXPECT_EQ(game.TextOnPopup(POP_UP::setting, "buFacebook/txtName"), "Community");
    EXPECT_EQ(game.TextOnPopup(POP_UP::setting, "buMusic/Caption"), "MUSIC ON");
    EXPECT_EQ(game.TextOnPopup(POP_UP::setting, "buMotion/Caption"), "LESS MOTION OFF");
    const std::string stored = FileText(file);
    EXPECT_NE(stored.find("s language en\n"), std::string::npos) << stored;
    EXPECT_NE(stored.find("s Music on\n"), std::string::npos) << stored;

    // A popup shown later speaks it too, and a switch flipped after it reads in English.
    ASSERT_TRUE(game.Press("buMusic"));
    EXPECT_EQ(game.TextOnPopup(POP_UP::setting, "buMusic/Caption"), "MUSIC OFF");
    ASSERT_TRUE(game.Press("buMotion"));
    EXPECT_EQ(game.TextOnPopup(POP_UP::setting, "buMotion/Caption"), "LESS MOTION ON");
    EXPECT_EQ(game.services().texts().language(), Language::en);  // the switch beside it
    game.ui().Hide(POP_UP::setting);
    game.services().notices().Tell(NoticePopup::NOTE::no_gem);
    game.world.Step();
    EXPECT_EQ(game.TextOnPopup(POP_UP::note, "title/txtTitle"), "NOTICE");
    EXPECT_EQ(game.TextOnPopup(POP_UP::note, "txtContent"), "Not enough gems.\n ");
    game.ui().Hide(POP_UP::note);
    game.GoTo(SCENE::LevelSelection);
    EXPECT_EQ(game.TextOnScreen("buStart/Caption"), "Start");

    // The next start reads the file again and speaks English from the first frame.
    engine::Settings::Open(file);
    EXPECT_EQ(TextTable::StoredLanguage(), Language::en);
    auto& next = engine::CreateGameObject("next start")
                     .AddComponent<TextTable>(GameFixture::Data()->texts, LanguageChoice{});
    EXPECT_EQ(next.Get("pause.title"), "PAUSED");

    // And back: Chinese exactly as it stands.
    game.ui().Show(POP_UP::setting);
    game.world.Step();
    ASSERT_TRUE(game.Press("buLanguage"));
    game.world.Step();
    EXPECT_EQ(game.TextOnPopup(POP_UP::setting, "title/txtTitle"), "设置");
    EXPECT_EQ(game.TextOnPopup(POP_UP::setting, "buMotion/Caption"), "减弱动效 ON");
    EXPECT_TRUE(game.services().motion().reduced());  // the language leaves it as it was
    game.ui().Hide(POP_UP::setting);
    ASSERT_TRUE(game.Press("buButtonLevel#1"));  // the level's difficulties, hidden till now
    game.world.Step();
    EXPECT_EQ(game.TextOnScreen("buStart/Caption"), "开始");
    EXPECT_NE(FileText(file).find("s language zh\n"), std::string::npos);

    // The window's title, made before the first frame, in the language the run speaks.
    EXPECT_EQ(GameTitle(Language::zh), "最后防线");
    EXPECT_EQ(GameTitle(Language::en), "Last Line");
    EXPECT_EQ(TextTable::Spoken({std::nullopt, Language::en}), Language::zh);  // stored first
}

}  // namespace
}  // namespace game
