#include "game/catalogue/LevelData.h"

#include "engine/platform/Random.h"

namespace game {
namespace {

// A chance of exactly 1 wears the piece without a roll; otherwise a uniform draw from 0 to 1
// (both ends possible) must not exceed the chance, so even a chance of 0 wins on a draw of 0.
template <class Gear>
bool Roll(Gear gear, float chance) {
    if (gear == Gear{}) return false;
    if (chance == 1.0f) return true;
    return engine::Random::Range(0.0f, 1.0f) <= chance;
}

}  // namespace

bool LevelData::Zombie::IsHat() const {
    return Roll(eHat, fPercent_HasHat);
}
bool LevelData::Zombie::IsWeapon() const {
    return Roll(eWeapon, fPercent_HasWeapon);
}
bool LevelData::Zombie::IsShield() const {
    return Roll(eShield, fPercent_HasShield);
}

const LevelData::Zombie* LevelData::GetZombie(Kinds::ZOMBIE zombie) const {
    for (const Zombie& entry : LIST_ZOMBIE_IN_LEVEL) {
        if (entry.ZOMBIE == zombie) return &entry;
    }
    return nullptr;
}

}  // namespace game
