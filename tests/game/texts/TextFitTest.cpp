// Every text of every screen, popup, window and hint fits its box in both languages, measured
// with the bundled font's own metrics: English runs longer than Chinese, and a word that
// spills over a button's edge is a word the player cannot read. The walk shows what the
// player can be shown: each screen, each popup, every row of the armory, every upgrade,
// every reward, the test services' windows, every notice, every victory's hint and every step
// of the tutorial.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/SdlTextRasterizer.h"
#include "engine/core/World.h"
#include "engine/platform/App.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameCatalogue.h"
#include "game/content/TutorialSystem.h"
#include "game/foundation/EnumNames.h"
#include "game/monetization/standins/DesktopHost.h"
#include "game/monetization/standins/TestFirstAdNetwork.h"
#include "game/monetization/standins/TestSecondAdNetwork.h"
#include "game/monetization/standins/TestServices.h"
#include "game/monetization/standins/TestStoreOverlay.h"
#include "game/monetization/standins/TestVideoOverlay.h"
#include "game/progress/SaveStore.h"
#include "game/screens/LinkOpener.h"
#include "game/screens/SaveNewsTeller.h"
#include "game/screens/levelselection/DifficultyPopup.h"
#include "game/screens/popups/NoticePopup.h"
#include "game/screens/popups/RewardPopup.h"
#include "game/texts/RecordTexts.h"
#include "game/texts/TextTable.h"
#include "game/tutorial/TutorialStep.h"
#include "tests/game/screens/MetaScreensFixture.h"

namespace game {
namespace {

using POP_UP = PopupStack::POP_UP;
using SCENE = SceneChanger::SCENE;

// A save file deep in a home with a long name: its folder takes the notice's longest lines.
constexpr const char* kSaveFile =
    "/home/a-player-with-a-rather-long-name/.local/share/lastline/lastline-progress.xml";

// Half a pixel for the rounding of a measured size.
constexpr float kSlack = 0.5f;

std::string PathOf(const engine::GameObject& object) {
    std::string path = object.name();
    for (const engine::Transform* t = object.transform().parent(); t; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

class TextFit : public testing::Test {
protected:
    TextFit() {
        engine::App::SetAssetFolder(LASTLINE_TEST_ASSETS_DIR);
        content::RegisterTutorialSystem(game.gameCatalogue().prefabTUTORIAL_SYSTEM,
                                        game.services());
    }

    // Every text under `root`, shown or waiting hidden, against its box.
    void Measure(engine::GameObject& root) {
        std::vector<engine::Text*> texts;
        root.GetComponentsInChildren(texts, true);
        for (engine::Text* text : texts) {
            if (text->text().empty()) continue;
            ++measured;
            const engine::Vec2 extent = text->Extent(font);
            const engine::Vec2 box = text->size();
            const bool wide = extent.x > box.x + kSlack;
            const bool tall = text->wrap() && extent.y > box.y + kSlack;
            if (wide || tall) {
                misfits.push_back(std::string(LanguageCode(language)) + ": " +
                                  PathOf(text->gameObject()) + ": \"" + text->text() + "\" is " +
                                  std::to_string(static_cast<int>(extent.x)) + " x " +
                                  std::to_string(static_cast<int>(extent.y)) + " at size " +
                                  std::to_string(static_cast<int>(text->DrawnSize(font))) +
                                  " in a box of " + std::to_string(static_cast<int>(box.x)) +
                                  " x " + std::to_string(static_cast<int>(box.y)));
            }
            if (text->text().find("{0}") != std::string::npos)
                misfits.push_back(PathOf(text->gameObject()) + ": a value was never filled in");
        }
    }

    void MeasurePopups() {
        for (int i = 0; i < EnumCount<POP_UP>(); ++i) {
            const auto popup = static_cast<POP_UP>(i);
            game.ui().Show(popup);
            game.world.Step();
            Measure(game.Popup(popup));
            game.ui().Hide(popup);
            game.world.Step();
        }
    }

    // Each button named `name` on the screen in turn, and the screen after each press.
    void PressEach(const std::string& name, int count) {
        for (int k = 1; k <= count; ++k) {
            EXPECT_TRUE(game.Press(name + "#" + std::to_string(k)));
            game.world.Step();
            Measure(game.Screen());
        }
    }

    void WalkScreens() {
        game.Open(SCENE::Menu);
        Measure(game.Screen());
        MeasurePopups();
        game.Open(SCENE::LevelSelection);
        EXPECT_TRUE(game.Press("buButtonLevel#1"));
        game.world.Step();
        Measure(game.Screen());
        game.Open(SCENE::Upgrade);
        PressEach("buThis",
                  static_cast<int>(game.services().upgrades().LIST_UPGRADE_IN_GAME.size()));
        game.Open(SCENE::Weapon);
        // The guns the levels won have opened are announced first.
        for (int shown = 0; game.ui().IsShowing(POP_UP::reward) && shown < 10; ++shown) {
            Measure(game.Popup(POP_UP::reward));
            EXPECT_TRUE(game.Press("buReceive"));
            game.world.Step();
        }
        for (int tab = 1; tab <= 3; ++tab) {
            EXPECT_TRUE(game.Press("buPanel#" + std::to_string(tab)));
            game.world.Step();
            PressEach("buThis", tab == 3 ? 0 : 3);
        }
        Measure(game.Screen());
    }

    void WalkRewards() {
        for (const RewardData& reward : game.gameCatalogue().LIST_REWARD) {
            game.ui().Show(POP_UP::reward);
            game.rewardPopup().Put(&reward);
            game.world.Step();
            Measure(game.Popup(POP_UP::reward));
            game.ui().Hide(POP_UP::reward);
            game.world.Step();
        }
    }

    void WalkTestWindows() {
        engine::GameObject& windows = *engine::GameObject::Find(TestServices::kObjectName);
        auto* video = windows.GetComponentInChildren<TestVideoOverlay>(true);
        auto* store = windows.GetComponentInChildren<TestStoreOverlay>(true);
        ASSERT_TRUE(video && store);
        for (const char* source :
             {TestFirstAdNetwork::kSource, TestSecondAdNetwork::kSource, DesktopHost::kSource}) {
            for (bool rewarded : {true, false}) {
                ASSERT_TRUE(video->Show({source, rewarded, {}, {}}));
                game.world.Step();
                Measure(windows);
                game.world.StepSeconds(TestVideoOverlay::kVideoSeconds + 0.5);
            }
        }
        for (const ShopData& pack : game.gameCatalogue().LIST_IAP_CONFIG_FILE) {
            ASSERT_TRUE(store->Ask(
                {pack.strIdOfStore, RecordTexts::PackName(pack), pack.iValueToAdd, "999.99 $"},
                [](TestStoreOverlay::StoreAnswer) {}));
            game.world.Step();
            Measure(windows);
            store->Close();
        }
    }

    // Every notice the popup can tell: the game's own (the save's with a file and its folder),
    // a locked difficulty's, the armory's warnings before a march, the bug report's.
    void WalkNotices() {
        using NOTE = NoticePopup::NOTE;
        using DIFFICUFT = Kinds::DIFFICUFT;
        TextTable& texts = game.services().texts();
        NoticePopup& notices = game.services().notices();
        auto measure = [this] {
            game.world.Step();
            Measure(game.Popup(POP_UP::note));
            game.ui().Hide(POP_UP::note);
            game.world.Step();
        };
        for (int i = 0; i < EnumCount<NOTE>(); ++i) {
            const auto note = static_cast<NOTE>(i);
            const bool save = note == NOTE::save_failed || note == NOTE::save_kept_aside;
            notices.Tell(note, save ? SaveNewsTeller::Where({SaveNews::What::NotWritten, kSaveFile})
                                    : std::string());
            measure();
        }
        for (DIFFICUFT locked : {DIFFICUFT::normal, DIFFICUFT::nightmare}) {
            notices.Tell(DifficultyPopup::LockedWords(texts, locked), nullptr);
            measure();
        }
        for (const GunData& gun : game.services().armory().LIST_WEAPON) {
            notices.Tell(
                ui::Words::Of(texts, "armory.dry_gun", {texts.Get(RecordTexts::GunName(gun))}),
                nullptr);
            measure();
        }
        notices.Tell(ui::Words::Of(texts, "armory.no_gun_can_fire"), nullptr);
        measure();
        const std::string address = game.gameCatalogue().GameInfo()->strEmailReport;
        for (bool copied : {false, true}) {
            notices.Tell(LinkOpener::ReportNotice(texts, address, copied), nullptr);
            measure();
        }
    }

    // The words under a victory's stars, which the difficulty sets.
    void WalkVictories() {
        for (auto difficulty :
             {Kinds::DIFFICUFT::easy, Kinds::DIFFICUFT::normal, Kinds::DIFFICUFT::nightmare}) {
            game.player().CURRENT_DIFFICULTY = difficulty;
            game.ui().Show(POP_UP::victory);
            game.world.Step();
            Measure(game.Popup(POP_UP::victory));
            game.ui().Hide(POP_UP::victory);
            game.world.Step();
        }
    }

    // Each step's hint, its words set as it wakes.
    void WalkTutorial() {
        engine::GameObject& system = engine::Instantiate(
            *engine::Resources::LoadPrefab(game.gameCatalogue().prefabTUTORIAL_SYSTEM));
        std::vector<TutorialStep*> steps;
        system.GetComponentsInChildren(steps, true);
        EXPECT_FALSE(steps.empty());
        for (TutorialStep* step : steps) {
            step->gameObject().SetActive(true);
            Measure(step->gameObject());
            step->gameObject().SetActive(false);
        }
        engine::Destroy(&system);
        game.world.Step();
    }

    void WalkBattle() {
        game.Open(SCENE::Gameplay);
        game.world.StepSeconds(1.0);
        Measure(*engine::GameObject::Find("Canvas"));
        // The battle's own popups show only in a battle.
        MeasurePopups();
    }

    void Walk(Language spoken) {
        language = spoken;
        game.services().texts().Choose(spoken);
        WalkScreens();
        WalkRewards();
        WalkTestWindows();
        WalkNotices();
        WalkVictories();
        WalkTutorial();
        WalkBattle();
    }

    MetaScreens game;
    engine::SdlTextRasterizer font;
    Language language = Language::zh;
    int measured = 0;
    std::vector<std::string> misfits;
};

TEST_F(TextFit, EveryTextOfEveryScreenPopupWindowAndHintFitsItsBoxInBothLanguages) {
    ASSERT_TRUE(font.Available()) << "the bundled font is missing from " LASTLINE_TEST_ASSETS_DIR;
    game.Seed({3, 3, 2, 1});
    for (Language spoken : {Language::zh, Language::en})
        Walk(spoken);
    EXPECT_GT(measured, 500);  // the walk reached the screens
    std::string all;
    for (const std::string& misfit : misfits)
        all += misfit + "\n";
    EXPECT_TRUE(misfits.empty()) << misfits.size() << " texts do not fit:\n" << all;
}

}  // namespace
}  // namespace game
