/*
 * Draws the groups of one wave at random and adds up their zombies.
 */
#include "game/battle/Wave.h"

#include "engine/platform/Random.h"

namespace game {

void Wave::Compose(int index, const std::vector<ZombieData*>& kinds, const LevelData& level) {
    groups_.clear();
    // Without kinds the wave stays empty and counts 0 zombies.
    if (kinds.empty()) return;
    int size = index < kEarlyWaves ? kEarlyGroupSize : kLateGroupSize;
    for (int group = 0; group <= index; ++group) {
        ZombieData* kind = kinds[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(kinds.size())))];
        // The group keeps pointers, so the level record and the kinds must outlive the wave.
        groups_.push_back({level.GetZombie(kind->eZombie), kind, size});
    }
}

int Wave::zombieCount() const {
    int total = 0;
    for (const WaveGroup& group : groups_)
        total += group.count;
    return total;
}

}  // namespace game
