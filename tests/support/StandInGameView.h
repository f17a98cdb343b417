#pragma once
// The game as the scenario runner reads it, showing what a test sets: the windows over the
// screen, the gems and a battle, without the game's managers.

#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "game/scenario/GameView.h"

namespace testing_support {

class StandInGameView final : public game::GameView {
public:
    void ListWindows(std::vector<Window>& out) const override {
        out.insert(out.end(), windows.begin(), windows.end());
    }
    [[nodiscard]] int gems() const override { return shownGems; }
    [[nodiscard]] const game::BattleState* battle() const override { return shownBattle; }
    // Without the game's scene changer, the engine's loaded scene.
    [[nodiscard]] const std::string& loadedScene() const override {
        return engine::SceneManager::ActiveSceneName();
    }

public:
    std::vector<Window> windows;
    int shownGems = 0;
    const game::BattleState* shownBattle = nullptr;
};

}  // namespace testing_support
