#include "game/screens/armory/DefenseTab.h"

#include <string>

#include "game/catalogue/ArmoryCatalogue.h"
#include "game/catalogue/SingleFloat.h"
#include "game/foundation/Vocabulary.h"
#include "game/screens/armory/ArmoryLayout.h"
#include "game/screens/armory/ArmoryList.h"
#include "game/screens/armory/ArmoryLook.h"
#include "game/screens/armory/ArmoryScreen.h"
#include "game/screens/ui/UiBuilder.h"

namespace game {
namespace {

using SOUND = UiPanel::SOUND;
using ITEM_LEVEL = Kinds::ITEM_LEVEL;

// The bar is full at 400 hit points.
constexpr float kFullDefense = 400.0f;

ITEM_LEVEL Next(ITEM_LEVEL level) {
    return static_cast<ITEM_LEVEL>(EnumValue(level) + 1);
}

}  // namespace

void DefenseTab::Bind(engine::GameObject& panel, engine::Component& owner) {
    GROUP_CONTAIN = ui::UiBuilder::FindObject(panel, "GROUP_CONTAIN");
    objPrefab = ArmoryLayout::DefenseRow();
    buUpgrade = ui::UiBuilder::Find<engine::Button>(panel, "buUpgrade");
    buFix = ui::UiBuilder::Find<engine::Button>(panel, "buFix");
    buUnlockNow = ui::UiBuilder::Find<engine::Button>(panel, "buUnlockNow");
    txtWeaponName = ui::UiBuilder::Find<engine::Text>(panel, "txtWeaponName");
    txtPriceToUpgrade = ui::UiBuilder::Find<engine::Text>(panel, "txtPriceToUpgrade");
    txtUnlockState = ui::UiBuilder::Find<engine::Text>(panel, "txtUnlockState");
    txtPriteToUnlock = ui::UiBuilder::Find<engine::Text>(panel, "txtPriteToUnlock");
    imaWeaponIcon = ui::UiBuilder::Find<engine::Image>(panel, "imaWeaponIcon");
    imaBarOfDefense = ui::UiBuilder::Find<engine::Image>(panel, "imaBarOfDefense");
    imaBarOfDefenseNextLevel =
        ui::UiBuilder::Find<engine::Image>(panel, "imaBarOfDefenseNextLevel");
    imaLevelOfDefense = ui::UiBuilder::Find<engine::Image>(panel, "imaLevelOfDefense");
    txtHitPoints = ui::UiBuilder::Find<engine::Text>(panel, "txtHitPoints");
    if (engine::Button* button = buUpgrade.Get())
        button->onClick.AddListener(&owner, [this] { Upgrade(); });
    if (engine::Button* button = buFix.Get())
        button->onClick.AddListener(&owner, [this] { Fix(); });
    if (engine::Button* button = buUnlockNow.Get())
        button->onClick.AddListener(&owner, [this] { UnlockNow(); });
}

void DefenseTab::Init() {
    ArmoryCatalogue* catalogue = ArmoryCatalogue::Instance.Get();
    engine::GameObject* content = GROUP_CONTAIN.Get();
    if (!catalogue || !content) return;
    ArmoryList::Fill(*content, objPrefab, catalogue->LIST_DEFENSE, LIST_TRACK,
                     [](DefenseRow& row, DefenseData& defense) { row.Init(&defense); });
    if (!LIST_TRACK.empty()) ShowTrack(LIST_TRACK.front().Get());
}

void DefenseTab::ShowTrack(DefenseRow* row) {
    if (!row || !row->DEFENSE_DATA) return;
    ArmoryList::Tint(LIST_TRACK, row);
    CURRENT_TRACK = row;
    const DefenseData& defense = *row->DEFENSE_DATA;
    const DefenseData::Saved& data = defense.State();
    if (data.bUnlocked) {
        ArmoryLook::SetText(txtUnlockState.Get(), "状态:解锁");
    } else {
        ArmoryLook::SetText(txtUnlockState.Get(),
                            defense.bIsOnlyCoinUnlock
                                ? std::string("待解锁")
                                : "待解锁 " + std::to_string(defense.iLevelToUnlock));
    }
    ArmoryLook::SetText(txtWeaponName.Get(), defense.strName);
    ArmoryLook::SetSprite(imaWeaponIcon.Get(), defense.sprIcon);
    const ITEM_LEVEL level = data.eLevel;
    const int hitPoints = defense.GetDefense(level);
    const int next = level == ITEM_LEVEL::level_7 ? 0 : defense.GetDefense(Next(level));
    ArmoryLook::SetFill(imaBarOfDefense.Get(), Single(hitPoints) / kFullDefense);
    ArmoryLook::SetFill(imaBarOfDefenseNextLevel.Get(), Single(next) / kFullDefense);
    ArmoryLook::SetText(txtHitPoints.Get(),
                        level == ITEM_LEVEL::level_7
                            ? ArmoryLook::Figure("生命值", std::to_string(hitPoints))
                            : ArmoryLook::Rising("生命值", hitPoints, next));
    if (ArmoryScreen* armory = ArmoryScreen::Instance.Get()) {
        if (engine::Image* badge = imaLevelOfDefense.Get())
            badge->SetSprite(armory->LevelBadge(level));
    }
    ArmoryLook::SetText(txtPriceToUpgrade.Get(), std::to_string(defense.GetPriceToUpgrade(level)));
    ArmoryLook::SetText(txtPriteToUnlock.Get(), std::to_string(defense.iPriceToUnlock));
    StateOfButtons(row);
}

void DefenseTab::StateOfButtons(DefenseRow* row) {
    if (!row || !row->DEFENSE_DATA) return;
    const DefenseData::Saved& data = row->DEFENSE_DATA->State();
    ArmoryLook::Show(buUnlockNow.Get(), !data.bUnlocked);
    ArmoryLook::Show(buUpgrade.Get(), data.bUnlocked);
    const bool top = data.eLevel == ITEM_LEVEL::level_7;
    ArmoryLook::Dress(buUpgrade.Get(), top ? "最大" : "强化", top, ArmoryLook::kWoodFace);
}

void DefenseTab::UnlockNow() {
    if (DefenseRow* row = CURRENT_TRACK.Get()) row->UnlockNow();
}

void DefenseTab::Upgrade() {
    if (!ArmoryScreen::Gate()) return;
    DefenseRow* row = CURRENT_TRACK.Get();
    if (!row || !row->DEFENSE_DATA) return;
    DefenseData& defense = *row->DEFENSE_DATA;
    DefenseData::Saved& data = defense.State();
    if (!data.bUnlocked || data.eLevel == ITEM_LEVEL::level_7) {
        UiPanel::Sound(SOUND::ui_cannot);
        return;
    }
    if (!ArmoryScreen::Pay(defense.GetPriceToUpgrade(data.eLevel))) {
        StateOfButtons(row);
        return;
    }
    data.eLevel = Next(data.eLevel);
    ShowTrack(row);
    UiPanel::Sound(SOUND::ui_upgrade);
    StateOfButtons(row);
}

void DefenseTab::Fix() {
    (void)ArmoryScreen::Gate();
}

}  // namespace game
