#pragma once
// The running game as the scenario runner reads it (see GameView), over the run's services:
// the popups' windows, the player's progress and the battle the services say is running.

#include "game/scenario/GameView.h"

namespace game {

class GameServices;

class ServicesView final : public GameView {
public:
    explicit ServicesView(const GameServices& services) : services_(services) {}

    void ListWindows(std::vector<Window>& out) const override;
    [[nodiscard]] int gems() const override;
    [[nodiscard]] const BattleState* battle() const override;
    [[nodiscard]] const std::string& loadedScene() const override;

private:
    const GameServices& services_;
};

}  // namespace game
