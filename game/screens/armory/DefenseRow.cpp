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
    const DefenseData::Saved& data = defense->DATA();
    ArmoryLook::SetText(txtName.Get(), defense->strName);
    ArmoryLook::SetSprite(imaIcon.Get(), defense->sprIcon);
    if (engine::GameObject* lock = imaLock.Get()) lock->SetActive(!data.bUnlocked);
    ArmoryLook::Show(buEquip.Get(), data.bUnlocked);
    ShowEquipped(data.bEquiped);
}

void DefenseRow::SetButton(engine::Button& _bu) {
    ArmoryScreen* armory = ArmoryScreen::Instance.Get();
    if (!armory || !DEFENSE_DATA || !ArmoryScreen::Gate()) return;
    if (&_bu == buThis.Get()) {
        UiPanel::Sound(SOUND::ui_wood_board);
        armory->m_MainPanelDefense.ShowTrack(this);
    } else if (&_bu == buEquip.Get()) {
        armory->m_MainPanelDefense.ShowTrack(this);
        DefenseData::Saved& data = DEFENSE_DATA->DATA();
        if (data.bEquiped) {
            UiPanel::Sound(SOUND::ui_equiped);
            return;
        }
        data.bEquiped = true;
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
        defense.SetbUNLOCKED(true);
        // Saved once the defence is the player's, so that the file never holds the gems paid
        // without the defence they bought.
        if (PlayerProgress* data = PlayerProgress::Instance.Get()) data->SaveDataPlayer();
        armory->m_MainPanelDefense.ShowTrack(this);
        UiPanel::Sound(SOUND::ui_purchase);
    }
    Init(&defense);
}

void DefenseRow::HandleDefenseUnequipped(DefenseData& _defense) {
    if (&_defense != DEFENSE_DATA) return;
    _defense.DATA().bEquiped = false;
    Init(&_defense);
}

}  // namespace game
