#pragma once
// One zombie kind: its template, hit points, speed and damage. Hit points grow with the
// difficulty, the level number and the wave; speed and damage shrink with the player's
// upgrades.

#include <optional>
#include <string>

#include "game/catalogue/UpgradeBinding.h"
#include "game/foundation/Kinds.h"

namespace game {

class ZombieData {
public:
    // Hit points added per wave, by difficulty.
    static constexpr float kHpPerWaveEasy = 2.0f;
    static constexpr float kHpPerWaveNormal = 3.0f;
    static constexpr float kHpPerWaveHard = 5.0f;
    // Multipliers of the base hit points, by difficulty.
    static constexpr float kBaseHpShareEasy = 1.0f;
    static constexpr float kBaseHpShareNormal = 1.5f;
    static constexpr float kBaseHpShareNightmare = 2.0f;

    // Hit points of one zombie at the difficulty being played (nothing when no player's
    // record is loaded), for a one-based level number and a wave number. Stores the
    // difficulty's constants in fHpPerWave and fDistanceBaseHp.
    [[nodiscard]] int GetHp(std::optional<Kinds::DIFFICUFT> difficulty, int level, int wave);
    // Walking speed after the speed upgrades.
    [[nodiscard]] float GetSpeed() const;
    // Damage of one attack after the damage upgrade.
    [[nodiscard]] float GetDamage() const;
    // Ties the speed and damage to the run's upgrades (see UpgradeBinding); the battle does.
    void BindUpgrades(const UpgradeCatalogue& upgrades) { upgrades_.Bind(upgrades); }

public:
    std::string strName;
    Kinds::ZOMBIE eZombie = Kinds::ZOMBIE::zombie_1;
    bool bIsFlying = false;
    std::string objPrefab;  // prefab path the pools copy
    bool bIsBoss = false;
    bool bCanShot = false;
    int iHpBase = 0;
    float fSpeed = 0.0f;
    float fDamage = 0.0f;
    float fReloadAttackTime = 0.0f;
    float fHpPerWave = 0.0f;
    float fDistanceBaseHp = 0.0f;

private:
    UpgradeBinding upgrades_;
};

}  // namespace game
