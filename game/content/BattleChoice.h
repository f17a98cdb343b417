#pragma once
// A battle chosen at start-up (`--level N`, `--difficulty D`), as the level map would choose
// it: once the player's progress is loaded, the level and the difficulty are written into the
// player data, where the battle, its zombies and the victory popup read them.

#include <optional>

#include "engine/core/Component.h"
#include "game/foundation/Kinds.h"

namespace game {

class PlayerProgress;

struct BattleChoice {
    std::optional<int> level;  // one-based, as a player sees it
    std::optional<Kinds::DIFFICUFT> difficulty;

    [[nodiscard]] bool empty() const { return !level && !difficulty; }
};

// Rides on the persistent managers' object after the data manager, so its first run comes
// right after the save file is read and before any scene's first run.
class ApplyBattleChoice : public engine::Component {
public:
    ApplyBattleChoice(PlayerProgress& progress, BattleChoice choice)
        : progress_(progress), choice_(choice) {}

    void Start() override;

private:
    PlayerProgress& progress_;
    BattleChoice choice_;
};

}  // namespace game
