/*
 * Owns the gun, defence and support records, binds them to the player's saved state and finds them
 * by kind. Init must run after the player data is loaded, because binding searches the saved
 * lists. The lookups return pointers into the vectors, so adding or removing records would leave
 * earlier results dangling.
 */
#include "game/catalogue/TheWeaponManager.h"

#include "game/catalogue/PersistentInstance.h"
#include "game/progress/TheDataManager.h"

namespace game {

engine::Ref<TheWeaponManager> TheWeaponManager::Instance;

TheWeaponManager::TheWeaponManager(std::vector<GunData> guns, std::vector<DefenseData> defenses,
                                   std::vector<SupportData> supports)
    : LIST_WEAPON(std::move(guns)),
      LIST_DEFENSE(std::move(defenses)),
      LIST_SUPPORT(std::move(supports)) {}

void TheWeaponManager::Awake() {
    TakePersistentInstance(Instance, *this);
}

void TheWeaponManager::Init() {
    // Emptied first so that a repeated Init does not keep the previous run's guns.
    LIST_EQUIPED_WEAPON.clear();
    for (GunData& gun : LIST_WEAPON)
        gun.Init();
    for (DefenseData& defense : LIST_DEFENSE)
        defense.Init();
    for (SupportData& support : LIST_SUPPORT)
        support.Init();
    // Saved once, after all the binding, so that entries newly appended to the player's lists
    // reach the file together.
    if (TheDataManager* manager = TheDataManager::Instance.Get()) manager->SaveDataPlayer();
}

GunData* TheWeaponManager::GetWeapon(TheEnumManager::WEAPON _weapon) {
    for (GunData& gun : LIST_WEAPON) {
        if (gun.DATA().eWeapon == _weapon) return &gun;
    }
    return nullptr;
}

DefenseData* TheWeaponManager::GetDefense(TheEnumManager::DEFENSE _defense) {
    for (DefenseData& defense : LIST_DEFENSE) {
        if (defense.DATA().eDefense == _defense) return &defense;
    }
    return nullptr;
}

SupportData* TheWeaponManager::GetSupport(TheEnumManager::SUPPORT _support) {
    for (SupportData& support : LIST_SUPPORT) {
        if (support.DATA()._support == _support) return &support;
    }
    return nullptr;
}

}  // namespace game
