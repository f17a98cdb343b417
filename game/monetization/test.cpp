/*
 * Hides the linked panel and loads level selection, each step skipped alone when its object is
 * missing.
 */
#include "game/monetization/test.h"

#include "game/screens/TheUiManager.h"

namespace game {

void test::shegnli() {
    if (engine::GameObject* panel = shenglPlane.Get()) panel->SetActive(false);
    if (TheUiManager* manager = TheUiManager::Instance.Get())
        manager->LoadScene(TheUiManager::SCENE::LevelSelection);
}

}  // namespace game
