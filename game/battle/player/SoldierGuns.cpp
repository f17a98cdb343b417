#include "game/battle/player/SoldierGuns.h"

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "game/battle/player/GunHand.h"
#include "game/battle/player/Soldier.h"
#include "game/catalogue/GunData.h"
#include "game/foundation/EventHub.h"

namespace game {

void SoldierGuns::Gun::Init() {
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

GunHand* SoldierGuns::Gun::Hand() const {
    engine::GameObject* hand = objHandWeapon.Get();
    return hand ? hand->GetComponent<GunHand>() : nullptr;
}

void SoldierGuns::Init(const std::vector<GunData*>& _list) {
    for (GunData* gun : _list) {
        if (!gun) continue;
        Gun& weapon = LIST_WEAPON.emplace_back(*gun);
        weapon.Init();
    }
}

void SoldierGuns::ChooseWeapon(Kinds::WEAPON _weapon) {
    for (Gun& weapon : LIST_WEAPON) {
        engine::GameObject* object = weapon.objHandWeapon.Get();
        if (weapon.GUN_DATA->State().eWeapon != _weapon) {
            if (object) object->SetActive(false);
            continue;
        }
        GunHand* hand = weapon.Hand();
        if (!object || !hand) continue;
        object->SetActive(true);
        CURRENT_WEAPON = hand;
        CURRENT_GUN_DATA = weapon.GUN_DATA;
        EventHub::PostChangedWeapon(*weapon.GUN_DATA);
        const GunData& gun = *weapon.GUN_DATA;
        hand->fTimeloadOfBullet = gun.fTimeloadOfBullet;
        hand->iDamageOfGun = gun.GetDamage(gun.State().eLevel);
        hand->fRangeOfGBullet = gun.fRangeOfBullet;
        hand->sprBullet = engine::Resources::Load<engine::Sprite>(gun.sprBullet);
        hand->vScaleOfBullet = {gun.vScaleOfBullet.x, gun.vScaleOfBullet.y, 0.0f};
    }
}

}  // namespace game
