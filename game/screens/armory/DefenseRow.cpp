#include "game/screens/armory/DefenseRow.h"

#include "game/progress/PlayerProgress.h"
#include "game/screens/armory/ArmoryLook.h"
#include "game/screens/armory/ArmoryScreen.h"
#include "game/screens/ui/UiBuilder.h"

namespace game {

using SOUND = UiPanel::SOUND;

void DefenseRow::Wire() {
    WireRow();
    imaLock = ui::UiBuilder::FindObject(gameObject(), "imaLock");
}

void DefenseRow::Init(DefenseData* defense) {
    if (!defense) return;
    DEFENSE_DATA = defense;
    defense->CheckUnlockWithLevel();
    const DefenseData::Saved& data = defense->State();
    ArmoryLook::SetText(txtName.Get(), defense->strName);
    ArmoryLook::SetSprite(imaIcon.Get(), defense->sprIcon);
    if (engine::GameObject* lock = imaLock.Get()) lock->SetActive(!data.bUnlocked);
    ArmoryLook::Show(buEquip.Get(), data.bUnlocked);
    ShowEquipped(data.bEquipped);
}

void DefenseRow::SetButton(engine::Button& _bu) {
    ArmoryScreen* armory = ArmoryScreen::Instance.Get();
    if (!armory || !DEFENSE_DATA || !ArmoryScreen::Gate()) return;
    if (&_bu == buThis.Get()) {
        UiPanel::Sound(SOUND::ui_wood_board);
        armory->m_MainPanelDefense.ShowTrack(this);
    } else if (&_bu == buEquip.Get()) {
        armory->m_MainPanelDefense.ShowTrack(this);
        DefenseData::Saved& data = DEFENSE_DATA->State();
        if (data.bEquipped) {
            UiPanel::Sound(SOUND::ui_equiped);
            return;
        }
        data.bEquipped = true;
        UiPanel::Sound(SOUND::ui_equiped);
        ShowEquipped(true);
        armory->m_mainEquitpedDefense.AddEquipedDefense(*DEFENSE_DATA);
    }
}

void DefenseRow::UnlockNow() {
    ArmoryScreen* armory = ArmoryScreen::Instance.Get();
    if (!armory || !DEFENSE_DATA || !ArmoryScreen::Gate()) return;
    DefenseData& defense = *DEFENSE_DATA;
    if (ArmoryScreen::Pay(defense.iPriceToUnlock)) {
        defense.SetUnlocked(true);
        // Saved once the defence is the player's, so that the file never holds the gems paid
        // without the defence they bought.
        if (PlayerProgress* data = PlayerProgress::Instance.Get()) data->ProgressChanged();
        armory->m_MainPanelDefense.ShowTrack(this);
        UiPanel::Sound(SOUND::ui_purchase);
    }
    Init(&defense);
}

void DefenseRow::HandleDefenseUnequipped(DefenseData& _defense) {
    if (&_defense != DEFENSE_DATA) return;
    _defense.State().bEquipped = false;
    Init(&_defense);
}

}  // namespace game
