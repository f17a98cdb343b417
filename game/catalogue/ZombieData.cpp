#include "game/catalogue/ZombieData.h"

#include "game/catalogue/SingleFloat.h"
#include "game/catalogue/UpgradeCatalogue.h"
#include "game/progress/PlayerProgress.h"

namespace game {
namespace {

using DIFFICUFT = Kinds::DIFFICUFT;
using UPGRADE = Kinds::KIND_OF_UPGRADE;

// The difficulty being played; nothing when no player data is loaded.
std::optional<DIFFICUFT> CurrentDifficulty() {
    PlayerProgress* manager = PlayerProgress::Instance.Get();
    if (!manager) return std::nullopt;
    return manager->Record().CURRENT_DIFFICULTY;
}

}  // namespace

int ZombieData::GetHp(int _currenLevel, int _currentWave) {
    std::optional<DIFFICUFT> difficulty = CurrentDifficulty();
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
    float hp = fHpPerWave * Single(_currentWave);
    hp = hp + Single(8 * _currenLevel);
    hp = hp + fDistanceBaseHp * Single(iHpBase);
    return TruncateToInt(hp);
}

float ZombieData::GetSpeed() const {
    float speed = fSpeed;
    if (UpgradeCatalogue::IsOn(UPGRADE::zombie_all_speed10)) speed *= 0.9f;
    UPGRADE own = bIsFlying ? UPGRADE::zombie_airforce_speed20 : UPGRADE::zombie_infantry_speed20;
    if (UpgradeCatalogue::IsOn(own)) speed *= 0.8f;
    return speed;
}

float ZombieData::GetDamage() const {
    return UpgradeCatalogue::IsOn(UPGRADE::zombie_damage20) ? fDamage * 0.8f : fDamage;
}

}  // namespace game
