#pragma once
// One gun kind: the designer's part (name, sprites, hand template, damage per level, prices,
// magazine and ammunition sizes, unlock rule), which never changes at run time, and the state
// part WeData (level, unlocked, equipped, ammunition), which is the very object kept in the
// player data's gun list: changing it changes what is saved.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/catalogue/UpgradeBinding.h"
#include "game/foundation/Kinds.h"

namespace game {

class GunData {
public:
    using WEAPON = Kinds::WEAPON;
    using ITEM_LEVEL = Kinds::ITEM_LEVEL;

    // The saved state of one gun, written into the save file field by field.
    struct Saved {
        WEAPON eWeapon = WEAPON::colt_python;
        ITEM_LEVEL eLevel = ITEM_LEVEL::level_1;
        bool bUnlocked = false;
        bool bEquipped = false;
        int iCurrentAmmo = 0;
        // Stored and loaded, never written by the game; the battle's reload reads it.
        int iCurrentAmmoInMagazine = 0;
        // The starting gun: its ammunition is never shown and never sold.
        bool bIsDefaultGun = false;

        bool operator==(const Saved&) const = default;
    };

    // The live state (bound by Bind). Before binding it is a fresh copy of ORIGINAL_DATA.
    [[nodiscard]] Saved& State();
    [[nodiscard]] const Saved& State() const;

    [[nodiscard]] bool IsUnlocked() const { return State().bUnlocked; }
    // Unlocks the gun; true when it was locked. The caller above shows its unlock reward and
    // says the progress changed.
    bool Unlock();

    // Damage of one shot at `level`, damage upgrades included.
    [[nodiscard]] int GetDamage(ITEM_LEVEL level) const;
    // Gems to raise the gun from `level` to the next level; 0 at the top level.
    [[nodiscard]] int GetPriceToUpgrade(ITEM_LEVEL level) const;
    // Unlocks a locked gun that is not sold for gems only, once `levelsWon` levels have been
    // completed; true when it unlocked now (the caller shows its reward and saves).
    bool UnlockWithLevels(int levelsWon);
    // Binds the record to its entry of the player's saved guns (see RecordState.h); only the
    // catalogue's Bind calls it.
    void Bind(std::vector<std::shared_ptr<Saved>>& saved);
    // Ties the damage to the run's upgrades (see UpgradeBinding); the catalogue does.
    void BindUpgrades(const UpgradeCatalogue& upgrades) { upgrades_.Bind(upgrades); }

    // The unlock reward announced when this gun kind is unlocked.
    [[nodiscard]] static Kinds::REWARD UnlockReward(WEAPON weapon);

public:
    // Designer part, in declaration order.
    Saved ORIGINAL_DATA;
    std::string strNAME;
    std::string objPrefabHand;  // prefab path of the gun in the soldier's hand
    std::string sprIcon;        // sprite names ("guns/ak47_icon")
    std::string sprIcon_gray;
    std::string spriteOfWeaponShell;
    std::string sprBullet;
    engine::Vec2 vScaleOfBullet{1.0f, 1.0f};
    float fRangeOfBullet = 0.0f;
    float fTimeloadOfBullet = 0.0f;
    std::vector<int> LIST_DAMAGE;  // by ITEM_LEVEL, 7 entries
    int iBulletInEachGroup = 1;
    int iMaxAmmo = 0;
    int iAmmoToBuy = 0;
    int iAmmoInMagazine = 0;
    int iPriceToBuyAmmo = 0;
    bool bIsOnlyCoinUnlock = false;
    int iLevelToUnlock = 0;
    int iPriceToUnlock = 0;
    std::vector<int> LIST_UPGRADE_PRICE;  // from level_1 .. level_6 to the next level

private:
    std::shared_ptr<Saved> state_;
    UpgradeBinding upgrades_;
};

}  // namespace game
