/*
 * Computes a zombie's hit points from difficulty, level and wave, and lowers its speed and damage
 * by the player's upgrades.
 */
#include "game/catalogue/ZombieData.h"

#include "game/catalogue/SingleFloat.h"

namespace game {
namespace {

using DIFFICUFT = Kinds::DIFFICUFT;
using UPGRADE = Kinds::KIND_OF_UPGRADE;

}  // namespace

int ZombieData::GetHp(std::optional<DIFFICUFT> difficulty, int level, int wave) {
    // A boss at a known difficulty ignores level and wave: a base of 101 gives 101, 151 or 202.
    if (bIsBoss && difficulty) {
        switch (*difficulty) {
            case DIFFICUFT::easy:
                return iHpBase;
            case DIFFICUFT::normal:
                return TruncateToInt(Single(iHpBase) * 1.5f);
            case DIFFICUFT::nightmare:
                return iHpBase * 2;
        }
    }
    // The constants stay in the record, so a later call without a difficulty reuses them.
    if (!bIsBoss && difficulty) {
        switch (*difficulty) {
            case DIFFICUFT::easy:
                fHpPerWave = kHpPerWaveEasy;
                fDistanceBaseHp = kBaseHpShareEasy;
                break;
            case DIFFICUFT::normal:
                fHpPerWave = kHpPerWaveNormal;
                fDistanceBaseHp = kBaseHpShareNormal;
                break;
            case DIFFICUFT::nightmare:
                fHpPerWave = kHpPerWaveHard;
                fDistanceBaseHp = kBaseHpShareNightmare;
                break;
        }
    }
    // Any other difficulty value works with the constants already stored in the record.
    float hp = fHpPerWave * Single(wave);
    // On normal, with base 100, level 3 and wave 4, the sum is 3 * 4 + 8 * 3 + 1.5 * 100 = 186.
    hp = hp + Single(8 * level);
    hp = hp + fDistanceBaseHp * Single(iHpBase);
    return TruncateToInt(hp);
}

float ZombieData::GetSpeed() const {
    float speed = fSpeed;
    if (upgrades_.IsOn(UPGRADE::zombie_all_speed10)) speed *= 0.9f;
    UPGRADE own = bIsFlying ? UPGRADE::zombie_airforce_speed20 : UPGRADE::zombie_infantry_speed20;
    // The two cuts multiply: with both on, a speed of 10 becomes 10 * 0.9 * 0.8 = 7.2.
    if (upgrades_.IsOn(own)) speed *= 0.8f;
    return speed;
}

float ZombieData::GetDamage() const {
    return upgrades_.IsOn(UPGRADE::zombie_damage20) ? fDamage * 0.8f : fDamage;
}

}  // namespace game
