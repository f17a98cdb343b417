/*
 * Binds a list row to a defence record and turns presses into changes of that record. Init redraws
 * the row from the saved state, and both a purchase and a removal from the bar end with it.
 * Equipping goes from the row to the bar, whereas taking out starts in the bar and reaches the row
 * through HandleDefenseUnequipped.
 */
#include "game/screens/armory/DefenseRow.h"

#include "game/audio/SoundPlayer.h"
#include "game/progress/PlayerProgress.h"
#include "game/screens/armory/ArmoryLook.h"
#include "game/screens/armory/ArmoryScreen.h"
#include "game/services/GameServices.h"

namespace game {

using SOUND = UiPanel::SOUND;

void DefenseRow::Init(DefenseData& defense) {
    defense_ = &defense;
    // Init runs again at later redraws, so the reward and the save hang on this result; tied to
    // bUnlocked they would repeat each time.
    if (defense.UnlockWithLevels(LevelsWon(services_))) {
        ShowUnlockReward(services_, DefenseData::UnlockReward(defense.State().eDefense));
        services_.progress().ProgressChanged();
    }
    const DefenseData::Saved& data = defense.State();
    widgets().name->SetText(defense.strName);
    ArmoryLook::SetSprite(widgets().icon.Get(), defense.sprIcon);
    widgets().lock->SetActive(!data.bUnlocked);
    ArmoryLook::Show(widgets().equip.Get(), data.bUnlocked);
    ShowEquipped(data.bEquipped);
}

void DefenseRow::Pressed(engine::Button& button) {
    if (!defense_ || !armory().Gate()) return;
    if (&button == widgets().button.Get()) {
        services_.sound().PlaySound(SOUND::ui_wood_board);
        armory().defenses().ShowRow(this);
    } else if (&button == widgets().equip.Get()) {
        armory().defenses().ShowRow(this);
        DefenseData::Saved& data = defense_->State();
        if (data.bEquipped) {
            services_.sound().PlaySound(SOUND::ui_equiped);
            return;
        }
        // Set here because the bar's Equip touches only its own slots.
        data.bEquipped = true;
        services_.sound().PlaySound(SOUND::ui_equiped);
        ShowEquipped(true);
        armory().defenseBar().Equip(*defense_);
    }
}

void DefenseRow::UnlockNow() {
    if (!defense_ || !armory().Gate()) return;
    DefenseData& defense = *defense_;
    if (armory().Pay(defense.iPriceToUnlock)) {
        if (defense.Unlock()) {
            ShowUnlockReward(services_, DefenseData::UnlockReward(defense.State().eDefense));
        }
        // Saved once the defence is the player's, so that the file never holds the gems paid
        // without the defence they bought.
        services_.progress().ProgressChanged();
        armory().defenses().ShowRow(this);
        services_.sound().PlaySound(SOUND::ui_purchase);
    }
    // Runs whether or not the payment went through; after a purchase it takes the lock away and
    // brings up the equip button.
    Init(defense);
}

void DefenseRow::HandleDefenseUnequipped(DefenseData& defense) {
    // Compares addresses, so a row bound to another record does nothing.
    if (&defense != defense_) return;
    defense.State().bEquipped = false;
    Init(defense);
}

}  // namespace game
