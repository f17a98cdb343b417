/*
 * Ties one list row to one defence record and keeps the two in step. Init draws the row from the
 * record and is run again after a purchase attempt or a removal, while SetButton sorts presses
 * into showing and equipping. The detail panel and the equip bar are reached through the armory's
 * single instance.
 */
#include "game/screens/armory/TrackDefense.h"

#include "game/progress/TheDataManager.h"
#include "game/screens/armory/ArmoryLook.h"
#include "game/screens/armory/MainCode_Weapon.h"
#include "game/screens/ui/UiBuilder.h"

namespace game {

using SOUND = UiPanel::SOUND;

void TrackDefense::Wire() {
    WireRow();
    imaLock = ui::UiBuilder::FindObject(gameObject(), "imaLock");
}

void TrackDefense::Init(DefenseData* defense) {
    if (!defense) return;
    DEFENSE_DATA = defense;
    // Comes before bUnlocked is read, since the check can change it.
    defense->CheckUnlockWithLevel();
    const DefenseData::DeData& data = defense->DATA();
    ArmoryLook::SetText(txtName.Get(), defense->strName);
    ArmoryLook::SetSprite(imaIcon.Get(), defense->sprIcon);
    if (engine::GameObject* lock = imaLock.Get()) lock->SetActive(!data.bUnlocked);
    ArmoryLook::Show(buEquip.Get(), data.bUnlocked);
    ShowEquipped(data.bEquiped);
}

void TrackDefense::SetButton(engine::Button& _bu) {
    MainCode_Weapon* armory = MainCode_Weapon::Instance.Get();
    if (!armory || !DEFENSE_DATA || !MainCode_Weapon::Gate()) return;
    if (&_bu == buThis.Get()) {
        UiPanel::Sound(SOUND::ui_wood_board);
        armory->m_MainPanelDefense.ShowTrack(this);
    } else if (&_bu == buEquip.Get()) {
        armory->m_MainPanelDefense.ShowTrack(this);
        DefenseData::DeData& data = DEFENSE_DATA->DATA();
        // A defence already in the line only clicks, so it is not added to the bar a second time.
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

void TrackDefense::UnlockNow() {
    MainCode_Weapon* armory = MainCode_Weapon::Instance.Get();
    if (!armory || !DEFENSE_DATA || !MainCode_Weapon::Gate()) return;
    DefenseData& defense = *DEFENSE_DATA;
    // A failed payment skips to Init below, which draws the row still locked.
    if (MainCode_Weapon::Pay(defense.iPriteToUnlock)) {
        defense.SetbUNLOCKED(true);
        // Saved once the defence is the player's, so that the file never holds the gems paid
        // without the defence they bought.
        if (TheDataManager* data = TheDataManager::Instance.Get()) data->SaveDataPlayer();
        armory->m_MainPanelDefense.ShowTrack(this);
        UiPanel::Sound(SOUND::ui_purchase);
    }
    Init(&defense);
}

void TrackDefense::HandleRemoveToEquipedDefense(DefenseData& _defense) {
    // Records are compared by address; a removal that concerns another defence leaves this row
    // alone.
    if (&_defense != DEFENSE_DATA) return;
    _defense.DATA().bEquiped = false;
    Init(&_defense);
}

}  // namespace game
