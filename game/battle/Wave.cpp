#include "game/battle/Wave.h"

#include "engine/platform/Random.h"

namespace game {

void Wave::Init(int _currentWave, int /*_maxWave*/, const std::vector<ZombieData*>& _kinds,
                const LevelData& _level) {
    LIST_UNIT_WAVE.clear();
    if (_kinds.empty()) return;
    int size = _currentWave < kEarlyWaves ? kEarlyGroupSize : kLateGroupSize;
    for (int group = 0; group <= _currentWave; ++group) {
        ZombieData* kind = _kinds[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(_kinds.size())))];
        LIST_UNIT_WAVE.push_back({_level.GetZombie(kind->eZombie), kind, size});
    }
}

int Wave::GetTotalZombie() const {
    int total = 0;
    for (const WaveGroup& unit : LIST_UNIT_WAVE)
        total += unit.iNumber;
    return total;
}

}  // namespace game
