// The managers that live for the whole run: made before any scene, kept across scene loads,
// never doubled: a later copy of any of them (a scene that brings its own) removes itself and
// leaves the live one answering.

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/audio/MusicPlayer.h"
#include "game/audio/SoundPlayer.h"
#include "game/catalogue/ArmoryCatalogue.h"
#include "game/catalogue/SpriteCatalogue.h"
#include "game/catalogue/UpgradeCatalogue.h"
#include "game/content/GameManagers.h"
#include "game/foundation/EventHub.h"
#include "game/monetization/AdManager.h"
#include "game/monetization/InAppPurchaseManager.h"
#include "game/progress/SaveFile.h"
#include "game/scenario/TheScenarioManager.h"
#include "game/screens/PopupCanvas.h"
#include "game/services/GameServices.h"
#include "tests/game/screens/ScreensFixture.h"

namespace game {
namespace {

using POP_UP = ScreenManager::POP_UP;

// Every persistent manager's live instance, in one list.
std::vector<const void*> Instances() {
    return {PlayerProgress::Instance.Get(),     ArmoryCatalogue::Instance.Get(),
            UpgradeCatalogue::Instance.Get(),   SpriteCatalogue::Instance.Get(),
            TheScenarioManager::Instance.Get(), SoundPlayer::Instance.Get(),
            MusicPlayer::Instance.Get(),        ScreenManager::Instance.Get(),
            AdManager::Instance.Get(),          InAppPurchaseManager::Instance.Get()};
}

TEST(Boot, TheManagersOutliveSceneLoadsAndASceneOfManagersOfItsOwnGoes) {
    GameFixture game;
    engine::SceneManager::Register("BootTestScene", [] {
        // A scene that brings managers of its own, as a designer might place them.
        GameManagers::Create(*GameFixture::Data()).gameObject().SetName("SceneManagers");
    });
    game.Start();
    game.world.Step();
    const std::vector<const void*> live = Instances();
    for (const void* instance : live)
        ASSERT_NE(instance, nullptr);
    ASSERT_TRUE(engine::SceneManager::LoadScene("BootTestScene"));
    game.world.Step(2);

    EXPECT_EQ(Instances(), live);
    EXPECT_NE(engine::GameObject::Find(GameManagers::kObjectName), nullptr);
    EXPECT_EQ(engine::GameObject::Find("SceneManagers"), nullptr);
    EXPECT_EQ(ArmoryCatalogue::Instance->gameObject().name(), GameManagers::kObjectName);
    EXPECT_EQ(game.manager().GAME_INFO()->ePlatform, Kinds::PLATFROM::android);

    auto saved = SaveFile::Read(game.savePath(), nullptr);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->iGem, 200);
}

// Each manager decides for itself that it is a copy: one alone on an object of its own goes
// with that object, and its going (its OnDestroy) leaves the live one in place and answering.
TEST(Boot, ALaterCopyOfEachManagerRemovesItselfAndTheLiveOneAnswers) {
    struct Case {
        const char* manager;
        void (*copy)(engine::GameObject&);
        void (*answers)(ScreensFixture&);
    };
    const Case cases[] = {
        {"PlayerProgress",
         [](engine::GameObject& o) {
             o.AddComponent<PlayerProgress>(GameFixture::Data()->manager);
         },
         [](ScreensFixture& game) {
             game.player().iGem = 321;
             game.manager().SaveDataPlayer();
             auto saved = SaveFile::Read(game.savePath(), nullptr);
             ASSERT_TRUE(saved);
             EXPECT_EQ(saved->iGem, 321);
         }},
        {"ArmoryCatalogue",
         [](engine::GameObject& o) {
             const DesignerData& data = *GameFixture::Data();
             o.AddComponent<ArmoryCatalogue>(data.guns, data.defenses, data.supports);
         },
         [](ScreensFixture& game) {
             EXPECT_NE(game.weapons().GetWeapon(Kinds::WEAPON::ak47), nullptr);
         }},
        {"TheScenarioManager", [](engine::GameObject& o) { o.AddComponent<TheScenarioManager>(); },
         [](ScreensFixture&) {}},
        {"SoundPlayer",
         [](engine::GameObject& o) {
             o.AddComponent<engine::AudioSource>();
             o.AddComponent<SoundPlayer>();
         },
         [](ScreensFixture& game) {
             EXPECT_TRUE(game.manager().LINKS.playSound);
             EventHub::PostAdsOpening();  // the copy's handlers went with it
             SoundPlayer::Instance->PlaySound(vocab::SoundPlayer::SOUND::ui_cannot);
             EventHub::PostAdsClosed();
             ASSERT_EQ(engine::Audio::Plays().size(), 1u);
             EXPECT_EQ(engine::Audio::Plays()[0].clip, "ui_cannot");
         }},
        {"MusicPlayer",
         [](engine::GameObject& o) {
             o.AddComponent<engine::AudioSource>();
             o.AddComponent<MusicPlayer>(std::vector<MusicPlayer::TrackDesign>{
                 {"Music/battle_march", MusicPlayer::MOOD::menu}});
         },
         [](ScreensFixture&) {
             // The first plays on without a break, and the copy started no track.
             EXPECT_TRUE(MusicPlayer::Instance->m_audioSource->isPlaying());
             EXPECT_TRUE(engine::Audio::Plays().empty());
         }},
        {"ScreenManager",
         [](engine::GameObject& o) {
             PopupCanvas::Built popups = PopupCanvas::Build(o);
             o.AddComponent<ScreenManager>(popups.canvas, std::move(popups.popups));
         },
         [](ScreensFixture& game) {
             ASSERT_TRUE(game.manager().LINKS.loadScene);
             game.ui().ShowPopup(POP_UP::shop);
             EXPECT_TRUE(game.ui().isShowing(POP_UP::shop));
         }},
        {"AdManager",
         [](engine::GameObject& o) {
             o.AddComponent<AdManager>(AdManager::Design{}, nullptr, nullptr);
         },
         [](ScreensFixture&) {}},
        {"InAppPurchaseManager",
         [](engine::GameObject& o) { o.AddComponent<InAppPurchaseManager>(nullptr); },
         [](ScreensFixture&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.manager);
        ScreensFixture game;
        game.Start();
        game.world.Step();
        const std::vector<const void*> live = Instances();
        engine::Audio::ClearPlays();
        c.copy(engine::CreateGameObject("Copy"));
        game.world.Step(2);
        EXPECT_EQ(engine::GameObject::Find("Copy"), nullptr);
        EXPECT_EQ(Instances(), live);
        c.answers(game);
    }
}

}  // namespace
}  // namespace game
