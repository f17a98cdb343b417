/*
 * Builds one hand per equipped gun and switches between them. Init creates the hands hidden, and
 * ChooseWeapon shows the matching one, hides the others and records it as current for the soldier
 * and the shots.
 */
#include "game/battle/player/WeaponSystems.h"

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "game/battle/player/HandOfWeapon.h"
#include "game/battle/player/Soldier.h"
#include "game/catalogue/GunData.h"
#include "game/foundation/TheEventManager.h"

namespace game {

// If the template is missing, the error is logged and objHandWeapon stays empty; ChooseWeapon
// passes over such an entry.
void WeaponSystems::Weapon::Init() {
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(GUN_DATA->objPrefabHand);
    if (!prefab) {
        engine::Log::Error("no hand template is called \"", GUN_DATA->objPrefabHand, "\"");
        return;
    }
    engine::GameObject& hand = engine::Instantiate(*prefab);
    hand.SetActive(false);
    objHandWeapon = &hand;
    if (Soldier* soldier = Soldier::Instance.Get()) soldier->SetPosForHandGun(hand);
}

HandOfWeapon* WeaponSystems::Weapon::Hand() const {
    engine::GameObject* hand = objHandWeapon.Get();
    return hand ? hand->GetComponent<HandOfWeapon>() : nullptr;
}

// Entries are appended, so a second call would add to the hands already made.
void WeaponSystems::Init(const std::vector<GunData*>& _list) {
    for (GunData* gun : _list) {
        if (!gun) continue;
        Weapon& weapon = LIST_WEAPON.emplace_back(*gun);
        weapon.Init();
    }
}

void WeaponSystems::ChooseWeapon(TheEnumManager::WEAPON _weapon) {
    for (Weapon& weapon : LIST_WEAPON) {
        engine::GameObject* object = weapon.objHandWeapon.Get();
        if (weapon.GUN_DATA->DATA().eWeapon != _weapon) {
            if (object) object->SetActive(false);
            continue;
        }
        HandOfWeapon* hand = weapon.Hand();
        if (!object || !hand) continue;
        object->SetActive(true);
        CURRENT_WEAPON = hand;
        CURRENT_GUN_DATA = weapon.GUN_DATA;
        // The current hand and gun are set before the announcement, so listeners that look them up
        // find the new ones.
        TheEventManager::Weapon_OnChangedWeapon(*weapon.GUN_DATA);
        const GunData& gun = *weapon.GUN_DATA;
        hand->fTimeloadOfBullet = gun.fTimeloadOrBullet;
        // The damage is a copy for the gun's level at this moment, taken again at each choice.
        hand->iDamageOfGun = gun.GetDamage(gun.DATA().eLevel);
        hand->fRangeOfGBullet = gun.fRangeOfBullet;
        hand->sprBullet = engine::Resources::Load<engine::Sprite>(gun.sprBullet);
        hand->vScaleOfBullet = {gun.vScaleOfBullet.x, gun.vScaleOfBullet.y, 0.0f};
    }
}

}  // namespace game
