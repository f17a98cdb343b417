/*
 * Ties one list row to one gun record and redraws the row whenever the gun is unlocked, equipped
 * or taken off. Init is the single drawing step, and the other methods change the record first and
 * then call it. Being equipped is recorded twice, in the gun's bEquiped and in the catalogue's
 * LIST_EQUIPED_WEAPON, and the two Handle methods change both together.
 */
#include "game/screens/armory/TrackWeapon.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/catalogue/TheWeaponManager.h"
#include "game/progress/TheDataManager.h"
#include "game/screens/armory/ArmoryLook.h"
#include "game/screens/armory/MainCode_Weapon.h"
#include "game/screens/ui/UiBuilder.h"

namespace game {

using SOUND = UiPanel::SOUND;

void TrackWeapon::Wire() {
    WireRow();
    imaLock = ui::UiBuilder::Find<engine::Image>(gameObject(), "imaLock");
}

void TrackWeapon::Init(GunData& gun) {
    GUN_DATA = &gun;
    // Has to come before the reads of bUnlocked below, as reaching the level can unlock the gun
    // here.
    gun.CheckUnlockWithLevel();
    const GunData::WeData& data = gun.DATA();
    ArmoryLook::SetText(txtName.Get(), gun.strNAME);
    ArmoryLook::SetOpaque(imaLock.Get(), !data.bUnlocked);
    ArmoryLook::SetSprite(imaIcon.Get(), data.bUnlocked ? gun.sprIcon : gun.sprIcon_gray);
    ArmoryLook::Show(buEquip.Get(), data.bUnlocked);
    ShowEquipped(data.bEquiped);
}

void TrackWeapon::SetButton(engine::Button& _bu) {
    MainCode_Weapon* armory = MainCode_Weapon::Instance.Get();
    if (!armory || !GUN_DATA || !MainCode_Weapon::Gate()) return;
    if (&_bu == buThis.Get()) {
        UiPanel::Sound(SOUND::ui_wood_board);
        armory->m_MainPanelWeapon.ShowTrack(this);
    } else if (&_bu == buEquip.Get()) {
        armory->m_MainPanelWeapon.ShowTrack(this);
        UiPanel::Sound(SOUND::ui_cannot);
        // The row does not set bEquiped itself; HandleAddToEquipedWeaponList does. A gun already
        // equipped is not offered to the bar again.
        if (!GUN_DATA->DATA().bEquiped) armory->m_mainEquitpedWeapon.AddEquipedWeapon(*GUN_DATA);
    }
}

void TrackWeapon::UnlockNow() {
    MainCode_Weapon* armory = MainCode_Weapon::Instance.Get();
    if (!armory || !GUN_DATA) return;
    GunData& gun = *GUN_DATA;
    if (MainCode_Weapon::Pay(gun.iPriceToUnlock)) {
        gun.SetbUNLOCKED(true);
        // Saved once the gun is the player's, so that the file never holds the gems paid
        // without the gun they bought.
        if (TheDataManager* data = TheDataManager::Instance.Get()) data->SaveDataPlayer();
        UiPanel::Sound(SOUND::ui_purchase);
    }
    // Runs whether or not the payment went through: the row is drawn first, then the panel, both
    // from the same record.
    Init(gun);
    armory->m_MainPanelWeapon.ShowTrack(this);
}

void TrackWeapon::HandleAddToEquipedWeaponList(GunData& _gun) {
    // Guns are compared by address, so a call about another row's gun does nothing here.
    if (&_gun != GUN_DATA) return;
    _gun.DATA().bEquiped = true;
    if (TheWeaponManager* catalogue = TheWeaponManager::Instance.Get()) {
        auto& equipped = catalogue->LIST_EQUIPED_WEAPON;
        // The search keeps a gun from being listed twice if it is added again.
        if (std::find(equipped.begin(), equipped.end(), &_gun) == equipped.end())
            equipped.push_back(&_gun);
    }
    Init(_gun);
}

void TrackWeapon::HandleRemoveFromListEquipedList(GunData& _gun) {
    if (&_gun != GUN_DATA) return;
    if (TheWeaponManager* catalogue = TheWeaponManager::Instance.Get()) {
        auto& equipped = catalogue->LIST_EQUIPED_WEAPON;
        // Takes out each entry for this gun, and does nothing if it is not listed.
        equipped.erase(std::remove(equipped.begin(), equipped.end(), &_gun), equipped.end());
    }
    _gun.DATA().bEquiped = false;
    Init(_gun);
}

}  // namespace game
