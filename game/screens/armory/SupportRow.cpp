#include "game/screens/armory/SupportRow.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/catalogue/ArmoryCatalogue.h"
#include "game/foundation/Vocabulary.h"
#include "game/screens/armory/ArmoryLook.h"
#include "game/screens/armory/ArmoryScreen.h"
#include "game/screens/ui/UiBuilder.h"

namespace game {

void SupportRow::Awake() {
    engine::GameObject& row = gameObject();
    buThis = row.GetComponent<engine::Button>();
    txtName = ui::UiBuilder::Find<engine::Text>(row, "txtName");
    txtCurrentValue = ui::UiBuilder::Find<engine::Text>(row, "txtCurrentValue");
    if (engine::Button* button = buThis.Get())
        button->onClick.AddListener(this, [this] { ButtonThis(); });
    ArmoryCatalogue* catalogue = ArmoryCatalogue::Instance.Get();
    SUPPORT_DATA = catalogue ? catalogue->GetSupport(eSupport) : nullptr;
    // The row is named as the detail panel names it; a support without a record keeps its
    // own word, so the row is never blank.
    ArmoryLook::SetText(txtName.Get(),
                        SUPPORT_DATA ? SUPPORT_DATA->strName : std::string(EnumName(eSupport)));
    ShowInfo();
    ArmoryScreen* armory = ArmoryScreen::Instance.Get();
    if (armory && eSupport == SUPPORT::big_bomb) armory->m_MainPanelSupport.ShowTrack(this);
}

void SupportRow::OnEnable() {
    ShowInfo();
}

void SupportRow::ShowInfo() {
    if (!SUPPORT_DATA) return;
    ArmoryLook::SetText(txtCurrentValue.Get(), std::to_string(SUPPORT_DATA->State().iCurrentValue) +
                                                   "/" + std::to_string(SUPPORT_DATA->iMaxValue));
}

void SupportRow::ButtonThis() {
    ArmoryScreen* armory = ArmoryScreen::Instance.Get();
    if (!armory || !ArmoryScreen::Gate()) return;
    UiPanel::Sound(UiPanel::SOUND::ui_wood_board);
    armory->m_MainPanelSupport.ShowTrack(this);
}

}  // namespace game
