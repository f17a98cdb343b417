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
    const LevelData::Zombie* _ZombieDataConfig = nullptr;  // the kind's entry: its gear chances
    ZombieData* _ZombieData = nullptr;
    int iNumber = 0;
};

class Wave {
public:
    // Zombies a group holds in the first five waves, and after them.
    static constexpr int kEarlyGroupSize = 10;
    static constexpr int kLateGroupSize = 5;
    static constexpr int kEarlyWaves = 5;

    // Composes wave index `_currentWave` from `_kinds` (drawn anew for every group) and the
    // level record's entries; the number of waves does not change the composition.
    void Init(int _currentWave, int _maxWave, const std::vector<ZombieData*>& _kinds,
              const LevelData& _level);
    [[nodiscard]] int GetTotalGroupZombie() const {
        return static_cast<int>(LIST_UNIT_WAVE.size());
    }
    [[nodiscard]] int GetTotalZombie() const;

    std::vector<WaveGroup> LIST_UNIT_WAVE;
};

}  // namespace game
