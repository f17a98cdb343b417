/*
 * Ties a list row to a gun record and keeps the bEquipped flag, the catalogue's equippedGuns list
 * and the row's look in step. A press on the equip button only asks the gun bar for a slot; the
 * flag and the list change in HandleWeaponEquipped, which answers the bar's announcement. Init
 * draws the row from the saved state and so follows each of these changes.
 */
#include "game/screens/armory/GunRow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/audio/SoundPlayer.h"
#include "game/catalogue/ArmoryCatalogue.h"
#include "game/progress/PlayerProgress.h"
#include "game/screens/armory/ArmoryLook.h"
#include "game/screens/armory/ArmoryScreen.h"
#include "game/services/GameServices.h"

namespace game {

using SOUND = UiPanel::SOUND;

void GunRow::Init(GunData& gun) {
    gun_ = &gun;
    // The reward and the save depend on this result, not on bUnlocked, because Init is also the
    // row's ordinary redraw.
    if (gun.UnlockWithLevels(LevelsWon(services_))) {
        ShowUnlockReward(services_, GunData::UnlockReward(gun.State().eWeapon));
        services_.progress().ProgressChanged();
    }
    const GunData::Saved& data = gun.State();
    widgets().name->SetText(gun.strNAME);
    ArmoryLook::SetOpaque(widgets().lockImage.Get(), !data.bUnlocked);
    ArmoryLook::SetSprite(widgets().icon.Get(), data.bUnlocked ? gun.sprIcon : gun.sprIcon_gray);
    ArmoryLook::Show(widgets().equip.Get(), data.bUnlocked);
    ShowEquipped(data.bEquipped);
}

void GunRow::Pressed(engine::Button& button) {
    if (!gun_ || !armory().Gate()) return;
    if (&button == widgets().button.Get()) {
        services_.sound().PlaySound(SOUND::ui_wood_board);
        armory().guns().ShowRow(this);
    } else if (&button == widgets().equip.Get()) {
        armory().guns().ShowRow(this);
        services_.sound().PlaySound(SOUND::ui_cannot);
        // The flag is not set here, since the bar may have no free slot and the gun then stays
        // unequipped.
        if (!gun_->State().bEquipped) armory().gunBar().Equip(*gun_);
    }
}

void GunRow::UnlockNow() {
    if (!gun_) return;
    GunData& gun = *gun_;
    if (armory().Pay(gun.iPriceToUnlock)) {
        // The result decides only about the reward; the save below follows in either case, because
        // the payment has been made.
        if (gun.Unlock()) ShowUnlockReward(services_, GunData::UnlockReward(gun.State().eWeapon));
        // Saved once the gun is the player's, so that the file never holds the gems paid
        // without the gun they bought.
        services_.progress().ProgressChanged();
        services_.sound().PlaySound(SOUND::ui_purchase);
    }
    // Init can itself unlock the gun by level, so it goes before ShowRow, which then reads the
    // final state.
    Init(gun);
    armory().guns().ShowRow(this);
}

void GunRow::HandleWeaponEquipped(GunData& gun) {
    if (&gun != gun_) return;
    gun.State().bEquipped = true;
    auto& equipped = services_.armory().equippedGuns;
    // The search keeps a gun that is announced twice from being listed twice.
    if (std::find(equipped.begin(), equipped.end(), &gun) == equipped.end())
        equipped.push_back(&gun);
    Init(gun);
}

void GunRow::HandleWeaponUnequipped(GunData& gun) {
    if (&gun != gun_) return;
    auto& equipped = services_.armory().equippedGuns;
    // Drops every entry for the gun and leaves the list as it is when there is none.
    equipped.erase(std::remove(equipped.begin(), equipped.end(), &gun), equipped.end());
    gun.State().bEquipped = false;
    Init(gun);
}

}  // namespace game
