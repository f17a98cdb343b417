/*
 * Computes a zombie's hit points from the current difficulty, and its speed and damage from the
 * upgrades that are on. For ordinary zombies GetHp overwrites the record's two difficulty
 * constants, so it cannot be const. The speed and damage getters start from the base values at
 * each call and leave the record as it is.
 */
#include "game/catalogue/ZombieData.h"

#include "game/catalogue/SingleFloat.h"
#include "game/catalogue/TheUpgradeManager.h"
#include "game/progress/TheDataManager.h"

namespace game {
namespace {

using DIFFICUFT = TheEnumManager::DIFFICUFT;
using UPGRADE = TheEnumManager::KIND_OF_UPGRADE;

// The difficulty being played; nothing when no player data is loaded.
std::optional<DIFFICUFT> CurrentDifficulty() {
    TheDataManager* manager = TheDataManager::Instance.Get();
    if (!manager) return std::nullopt;
    return manager->THE_DATA_PLAYER().CURRENT_DIFFICUFT;
}

}  // namespace

int ZombieData::GetHp(int _currenLevel, int _currentWave) {
    std::optional<DIFFICUFT> difficulty = CurrentDifficulty();
    // Bosses ignore level and wave: a base of 100 gives 100, 150 or 200. Without a known
    // difficulty a boss falls through to the wave formula below.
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
    if (!bIsBoss && difficulty) {
        switch (*difficulty) {
            case DIFFICUFT::easy:
                fBienThien = BienThien_EASY;
                fDistanceBaseHp = fDistanceBaseHp_Easy;
                break;
            case DIFFICUFT::normal:
                fBienThien = BienThien_NORMAL;
                fDistanceBaseHp = fDistanceBaseHp_Normal;
                break;
            case DIFFICUFT::nightmare:
                fBienThien = BienThien_HARD;
                fDistanceBaseHp = fDistanceBaseHp_Nightmare;
                break;
        }
    }
    // Any other difficulty value works with the constants already stored in the record.
    float hp = fBienThien * Single(_currentWave);
    // On normal, level 3, wave 4 and a base of 40 give 12 + 24 + 60 = 96.
    hp = hp + Single(8 * _currenLevel);
    hp = hp + fDistanceBaseHp * Single(iHpBase);
    return TruncateToInt(hp);
}

float ZombieData::GetSpeed() const {
    float speed = fSpeed;
    // The reductions multiply: with both on, a speed of 1 becomes 0.9 * 0.8 = 0.72.
    if (TheUpgradeManager::IsOn(UPGRADE::zombie_all_speed10)) speed *= 0.9f;
    UPGRADE own = bIsFlying ? UPGRADE::zombie_airforce_speed20 : UPGRADE::zombie_infantry_speed20;
    if (TheUpgradeManager::IsOn(own)) speed *= 0.8f;
    return speed;
}

float ZombieData::GetDamage() const {
    return TheUpgradeManager::IsOn(UPGRADE::zombie_damage20) ? fDamage * 0.8f : fDamage;
}

}  // namespace game
