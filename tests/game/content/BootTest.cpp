// The managers that live for the whole run: made before any scene, kept across scene loads,
// never doubled.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/catalogue/SpriteCatalogue.h"
#include "game/content/GameManagers.h"
#include "game/monetization/AdManager.h"
#include "game/monetization/InAppPurchaseManager.h"
#include "game/progress/SaveFile.h"
#include "game/services/GameServices.h"
#include "tests/game/GameFixture.h"

namespace game {
namespace {

TEST(Boot, TheManagersOutliveSceneLoadsAndADuplicateRemovesItself) {
    GameFixture game;
    engine::SceneManager::Register("BootTestScene", [] {
        // A scene that brings managers of its own, as a designer might place them.
        GameManagers::Create(*GameFixture::Data()).gameObject().SetName("SceneManagers");
    });
    PlayerProgress* manager = PlayerProgress::Instance.Get();
    game.Start();
    ASSERT_TRUE(engine::SceneManager::LoadScene("BootTestScene"));
    game.world.Step(2);

    EXPECT_EQ(PlayerProgress::Instance.Get(), manager);
    EXPECT_NE(engine::GameObject::Find(GameManagers::kObjectName), nullptr);
    EXPECT_EQ(engine::GameObject::Find("SceneManagers"), nullptr);
    EXPECT_TRUE(ArmoryCatalogue::Instance);
    EXPECT_TRUE(UpgradeCatalogue::Instance);
    EXPECT_TRUE(SpriteCatalogue::Instance);
    EXPECT_EQ(ArmoryCatalogue::Instance->gameObject().name(), GameManagers::kObjectName);
    // The copy's ad manager and store went with it and left the live ones in place.
    ASSERT_TRUE(AdManager::Instance);
    ASSERT_TRUE(InAppPurchaseManager::Instance);
    EXPECT_EQ(AdManager::Instance->gameObject().name(), GameManagers::kObjectName);
    EXPECT_EQ(InAppPurchaseManager::Instance->gameObject().name(), GameManagers::kObjectName);
    EXPECT_EQ(game.manager().GAME_INFO()->ePlatform, Kinds::PLATFROM::android);

    auto saved = SaveFile::Read(game.savePath(), nullptr);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->iGem, 200);
}

}  // namespace
}  // namespace game
