// The managers that live for the whole run: made before any scene, kept across scene loads,
// never doubled (a second set in one world is refused, and the live one answers on), and
// asked for by name.

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/audio/MusicPlayer.h"
#include "game/catalogue/SpriteCatalogue.h"
#include "game/content/GameManagers.h"
#include "game/foundation/EventHub.h"
#include "game/monetization/AdManager.h"
#include "game/monetization/InAppPurchaseManager.h"
#include "game/progress/SaveFile.h"
#include "game/screens/PopupStack.h"
#include "game/screens/SceneChanger.h"
#include "game/services/GameServices.h"
#include "tests/game/screens/ScreensFixture.h"

namespace game {
namespace {

using POP_UP = vocab::PopupStack::POP_UP;

// Every persistent manager the services hand out, held weakly: one destroyed since tests
// false.
std::vector<engine::Ref<engine::Component>> Managers(GameServices& services) {
    return {&services,           &services.progress(), &services.armory(), &services.upgrades(),
            &services.sprites(), &services.sound(),    &services.music(),  &services.popups(),
            &services.scenes(),  &services.ads(),      &services.store()};
}

// The managers stay through scene loads. A second set in the same world (a scene that brings
// managers of its own, as a designer might place them) would keep a second record of the
// player: it is refused as it is made, and every live manager is the one it was, and answers.
TEST(Boot, TheManagersOutliveSceneLoadsAndASecondSetIsRefused) {
    struct Answer {
        const char* manager;
        void (*answers)(ScreensFixture&);
    };
    const Answer answers[] = {
        {"the progress",
         [](ScreensFixture& game) {
             game.player().iGem = 321;
             game.manager().ProgressChanged();
             game.world.Step();
             auto saved = SaveFile::Read(game.savePath(), nullptr);
             ASSERT_TRUE(saved);
             EXPECT_EQ(saved->iGem, 321);
         }},
        {"the catalogues",
         [](ScreensFixture& game) {
             EXPECT_NE(game.weapons().GetWeapon(Kinds::WEAPON::ak47), nullptr);
             EXPECT_EQ(game.gameCatalogue().GameInfo()->ePlatform, Kinds::PLATFROM::android);
         }},
        {"the sound player",
         [](ScreensFixture& game) {
             EventHub::PostAdsOpening();
             game.services().sound().PlaySound(vocab::SoundPlayer::SOUND::ui_cannot);
             EventHub::PostAdsClosed();
             ASSERT_EQ(engine::Audio::Plays().size(), 1u);
             EXPECT_EQ(engine::Audio::Plays()[0].clip, "ui_cannot");
             EXPECT_FLOAT_EQ(engine::Audio::Plays()[0].volume, 0.0f) << "silent during the ad";
         }},
        {"the music player",
         [](ScreensFixture& game) {
             // It plays on without a break, and the refused set started no track.
             EXPECT_TRUE(game.services().music().audioSource->isPlaying());
             EXPECT_TRUE(engine::Audio::Plays().empty());
         }},
        {"the popups",
         [](ScreensFixture& game) {
             game.ui().Show(POP_UP::shop);
             EXPECT_TRUE(game.ui().IsShowing(POP_UP::shop));
         }},
    };
    for (const Answer& a : answers) {
        SCOPED_TRACE(a.manager);
        ScreensFixture game;
        engine::SceneManager::Register("BootTestScene", [] {
            EXPECT_THROW(GameManagers::Create(*GameFixture::Data()), std::logic_error);
        });
        game.Start();
        game.world.Step();
        const std::vector<engine::Ref<engine::Component>> live = Managers(game.services());
        ASSERT_TRUE(engine::SceneManager::LoadScene("BootTestScene"));
        game.world.Step(2);
        for (const engine::Ref<engine::Component>& manager : live)
            EXPECT_TRUE(manager) << "a manager went with the scene it was refused in";
        EXPECT_EQ(engine::GameObject::Find(GameManagers::kObjectName),
                  &game.services().gameObject());
        engine::Audio::ClearPlays();
        a.answers(game);
    }
}

// Asking the services for a manager they were not given names it.
TEST(Boot, AManagerTheRunDoesNotHaveIsNamed) {
    testing_support::TestWorld world;
    GameServices& services = engine::CreateGameObject("parts").AddComponent<GameServices>();
    try {
        (void)services.reset();
        ADD_FAILURE() << "no reset, and no word of it";
    } catch (const MissingService& e) {
        EXPECT_NE(std::string(e.what()).find("game reset"), std::string::npos) << e.what();
    }
    EXPECT_THROW(services.Seal(), MissingService);
}

// Once made, the run's managers stay the ones every part was handed.
TEST(Boot, TheManagersCannotBeReplacedOnceSealed) {
    testing_support::TestWorld world;
    GameServices& services = GameManagers::Create(*GameFixture::Data());
    EXPECT_THROW((void)services.parts(), std::logic_error);
}

}  // namespace
}  // namespace game
