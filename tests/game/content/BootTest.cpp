// The managers that live for the whole run: made before any scene, kept across scene loads,
// never doubled, and asked for by name.

#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/audio/MusicPlayer.h"
#include "game/audio/SoundPlayer.h"
#include "game/catalogue/SpriteCatalogue.h"
#include "game/content/GameManagers.h"
#include "game/monetization/AdManager.h"
#include "game/monetization/InAppPurchaseManager.h"
#include "game/progress/SaveFile.h"
#include "game/services/GameServices.h"
#include "tests/game/GameFixture.h"

namespace game {
namespace {

// The managers stay through scene loads; a second set in the same world (a scene that brings
// managers of its own, as a designer might place them) is a mistake that is refused, and the
// first set runs on: its progress, its players and its offers.
TEST(Boot, TheManagersOutliveSceneLoadsAndASecondSetIsRefused) {
    GameFixture game;
    engine::SceneManager::Register("BootTestScene", [] {
        EXPECT_THROW(GameManagers::Create(*GameFixture::Data()), std::logic_error);
    });
    GameServices& services = game.services();
    game.Start();
    ASSERT_TRUE(engine::SceneManager::LoadScene("BootTestScene"));
    game.world.Step(2);

    EXPECT_EQ(engine::GameObject::Find(GameManagers::kObjectName), &services.gameObject());
    for (const engine::Component* part : std::initializer_list<const engine::Component*>{
             &services.progress(), &services.armory(), &services.upgrades(), &services.sprites(),
             &services.sound(), &services.music(), &services.ads(), &services.store()}) {
        EXPECT_TRUE(part->isActiveAndEnabled());
    }
    EXPECT_EQ(PlayerProgress::Instance.Get(), &services.progress());
    EXPECT_EQ(SoundPlayer::Instance.Get(), &services.sound());
    EXPECT_EQ(AdManager::Instance.Get(), &services.ads());
    EXPECT_EQ(InAppPurchaseManager::Instance.Get(), &services.store());
    EXPECT_EQ(game.gameCatalogue().GameInfo()->ePlatform, Kinds::PLATFROM::android);
    EXPECT_TRUE(services.music().audioSource->isPlaying()) << "the music plays on";

    auto saved = SaveFile::Read(game.savePath(), nullptr);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->iGem, 200);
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

}  // namespace
}  // namespace game
