#pragma once
// One wave of a level, composed in advance: wave index w has w + 1 groups, each of one kind
// drawn from the level's ordinary kinds, 10 zombies a group in the first five waves and 5
// after that (so 10, 20, 30, 40, 50, then 30, 35, 40, ... zombies).

#include <vector>

#include "game/catalogue/LevelData.h"
#include "game/catalogue/ZombieData.h"

namespace game {

// One group of identical zombies.
struct WaveGroup {
    const LevelData::Zombie* entry = nullptr;  // the kind's entry in the level: its gear
    ZombieData* record = nullptr;
    int count = 0;
};

class Wave {
public:
    // Zombies a group holds in the first five waves, and after them.
    static constexpr int kEarlyGroupSize = 10;
    static constexpr int kLateGroupSize = 5;
    static constexpr int kEarlyWaves = 5;

    // Composes wave index `index` from `kinds` (drawn anew for every group) and the level
    // record's entries.
    void Compose(int index, const std::vector<ZombieData*>& kinds, const LevelData& level);
    [[nodiscard]] const std::vector<WaveGroup>& groups() const { return groups_; }
    [[nodiscard]] int zombieCount() const;

private:
    std::vector<WaveGroup> groups_;
};

}  // namespace game
