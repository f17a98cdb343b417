#include "game/screens/armory/GunRow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/catalogue/ArmoryCatalogue.h"
#include "game/progress/PlayerProgress.h"
#include "game/screens/armory/ArmoryLook.h"
#include "game/screens/armory/ArmoryScreen.h"
#include "game/screens/ui/UiBuilder.h"

namespace game {

using SOUND = UiPanel::SOUND;

void GunRow::Wire() {
    WireRow();
    imaLock = ui::UiBuilder::Find<engine::Image>(gameObject(), "imaLock");
}

void GunRow::Init(GunData& gun) {
    GUN_DATA = &gun;
    gun.CheckUnlockWithLevel();
    const GunData::Saved& data = gun.State();
    ArmoryLook::SetText(txtName.Get(), gun.strNAME);
    ArmoryLook::SetOpaque(imaLock.Get(), !data.bUnlocked);
    ArmoryLook::SetSprite(imaIcon.Get(), data.bUnlocked ? gun.sprIcon : gun.sprIcon_gray);
    ArmoryLook::Show(buEquip.Get(), data.bUnlocked);
    ShowEquipped(data.bEquipped);
}

void GunRow::SetButton(engine::Button& _bu) {
    ArmoryScreen* armory = ArmoryScreen::Instance.Get();
    if (!armory || !GUN_DATA || !ArmoryScreen::Gate()) return;
    if (&_bu == buThis.Get()) {
        UiPanel::Sound(SOUND::ui_wood_board);
        armory->m_MainPanelWeapon.ShowTrack(this);
    } else if (&_bu == buEquip.Get()) {
        armory->m_MainPanelWeapon.ShowTrack(this);
        UiPanel::Sound(SOUND::ui_cannot);
        if (!GUN_DATA->State().bEquipped) armory->gunBar.AddEquipedWeapon(*GUN_DATA);
    }
}

void GunRow::UnlockNow() {
    ArmoryScreen* armory = ArmoryScreen::Instance.Get();
    if (!armory || !GUN_DATA) return;
    GunData& gun = *GUN_DATA;
    if (ArmoryScreen::Pay(gun.iPriceToUnlock)) {
        gun.SetUnlocked(true);
        // Saved once the gun is the player's, so that the file never holds the gems paid
        // without the gun they bought.
        if (PlayerProgress* data = PlayerProgress::Instance.Get()) data->ProgressChanged();
        UiPanel::Sound(SOUND::ui_purchase);
    }
    Init(gun);
    armory->m_MainPanelWeapon.ShowTrack(this);
}

void GunRow::HandleWeaponEquipped(GunData& _gun) {
    if (&_gun != GUN_DATA) return;
    _gun.State().bEquipped = true;
    if (ArmoryCatalogue* catalogue = ArmoryCatalogue::Instance.Get()) {
        auto& equipped = catalogue->equippedGuns;
        if (std::find(equipped.begin(), equipped.end(), &_gun) == equipped.end())
            equipped.push_back(&_gun);
    }
    Init(_gun);
}

void GunRow::HandleWeaponUnequipped(GunData& _gun) {
    if (&_gun != GUN_DATA) return;
    if (ArmoryCatalogue* catalogue = ArmoryCatalogue::Instance.Get()) {
        auto& equipped = catalogue->equippedGuns;
        equipped.erase(std::remove(equipped.begin(), equipped.end(), &_gun), equipped.end());
    }
    _gun.State().bEquipped = false;
    Init(_gun);
}

}  // namespace game
