/*
 * Fills the defence list and drives the detail panel beside it. Init builds the rows and shows the
 * first; ShowRow then copies a row's record into the panel and remembers the row in shown_. The
 * panel's buttons carry no row of their own, so their handlers work on shown_, and a change of
 * level is followed by another ShowRow to bring the panel up to date.
 */
#include "game/screens/armory/DefenseTab.h"

#include <string>

#include "game/audio/SoundPlayer.h"
#include "game/catalogue/ArmoryCatalogue.h"
#include "game/catalogue/SingleFloat.h"
#include "game/foundation/Vocabulary.h"
#include "game/screens/armory/ArmoryList.h"
#include "game/screens/armory/ArmoryLook.h"
#include "game/screens/armory/ArmoryScreen.h"
#include "game/services/GameServices.h"

namespace game {
namespace {

using SOUND = UiPanel::SOUND;
using ITEM_LEVEL = Kinds::ITEM_LEVEL;

// The bar is full at 400 hit points.
constexpr float kFullDefense = 400.0f;

// Nothing here stops at level_7, so both callers test for that level first.
ITEM_LEVEL Next(ITEM_LEVEL level) {
    return static_cast<ITEM_LEVEL>(EnumValue(level) + 1);
}

}  // namespace

void DefenseTab::Wire(engine::Component& owner) {
    // The handlers capture `this`, so the tab must stay alive for as long as `owner` can still
    // receive clicks.
    widgets_.upgrade.button->onClick.AddListener(&owner, [this] { Upgrade(); });
    widgets_.fix.button->onClick.AddListener(&owner, [this] { Fix(); });
    widgets_.unlock.button->onClick.AddListener(&owner, [this] { UnlockNow(); });
}

void DefenseTab::Init() {
    ArmoryList::Fill(
        *widgets_.list.content, &ArmoryLayout::DefenseRow, services_.armory().LIST_DEFENSE, rows_,
        [this](engine::GameObject& object, const ArmoryLayout::RowWidgets& row) -> DefenseRow& {
            return object.AddComponent<DefenseRow>(services_, armory_, row);
        });
    // Fill supplies rows_, so it comes first; with an empty catalogue no row is shown and the
    // buttons have nothing to act on.
    if (!rows_.empty()) ShowRow(rows_.front().Get());
}

void DefenseTab::ShowRow(DefenseRow* row) {
    // Leaves before the tint or shown_ changes, so the panel keeps the defence it had.
    if (!row || !row->defense()) return;
    ArmoryList::Tint(rows_, row);
    shown_ = row;
    const DefenseData& defense = *row->defense();
    const DefenseData::Saved& data = defense.State();
    if (data.bUnlocked) {
        ArmoryLook::SetText(widgets_.state.Get(), "状态:解锁");
    } else {
        // With bIsOnlyCoinUnlock set no level is named; otherwise the level needed follows the
        // words, as in "待解锁 5".
        ArmoryLook::SetText(widgets_.state.Get(),
                            defense.bIsOnlyCoinUnlock
                                ? std::string("待解锁")
                                : "待解锁 " + std::to_string(defense.iLevelToUnlock));
    }
    ArmoryLook::SetText(widgets_.name.Get(), defense.strName);
    ArmoryLook::SetSprite(widgets_.icon.Get(), defense.sprIcon);
    const ITEM_LEVEL level = data.eLevel;
    const int hitPoints = defense.GetDefense(level);
    // Zero at the top level leaves the second bar empty and avoids asking for the hit points of a
    // level past level_7.
    const int next = level == ITEM_LEVEL::level_7 ? 0 : defense.GetDefense(Next(level));
    // The fills are shares of the full bar: 100 hit points now and 120 at the next level give 0.25
    // and 0.3.
    ArmoryLook::SetFill(widgets_.hitPoints.fill.Get(), Single(hitPoints) / kFullDefense);
    ArmoryLook::SetFill(widgets_.hitPoints.next.Get(), Single(next) / kFullDefense);
    ArmoryLook::SetText(widgets_.hitPoints.figure.Get(),
                        level == ITEM_LEVEL::level_7
                            ? ArmoryLook::Figure("生命值", std::to_string(hitPoints))
                            : ArmoryLook::Rising("生命值", hitPoints, next));
    widgets_.badge->SetSprite(armory_.LevelBadge(level));
    ArmoryLook::SetText(widgets_.upgrade.priceText.Get(),
                        std::to_string(defense.GetPriceToUpgrade(level)));
    ArmoryLook::SetText(widgets_.unlock.priceText.Get(), std::to_string(defense.iPriceToUnlock));
    DressButtons(*row);
}

void DefenseTab::DressButtons(const DefenseRow& row) {
    if (!row.defense()) return;
    const DefenseData::Saved& data = row.defense()->State();
    // The two buttons exclude each other: a locked defence can only be bought, an owned one only
    // raised.
    ArmoryLook::Show(widgets_.unlock.button.Get(), !data.bUnlocked);
    ArmoryLook::Show(widgets_.upgrade.button.Get(), data.bUnlocked);
    const bool top = data.eLevel == ITEM_LEVEL::level_7;
    ArmoryLook::Dress(widgets_.upgrade, top ? "最大" : "强化", top, ArmoryLook::kWoodFace);
}

void DefenseTab::UnlockNow() {
    if (DefenseRow* row = shown_.Get()) row->UnlockNow();
}

void DefenseTab::Upgrade() {
    if (!armory_.Gate()) return;
    DefenseRow* row = shown_.Get();
    if (!row || !row->defense()) return;
    DefenseData& defense = *row->defense();
    DefenseData::Saved& data = defense.State();
    // Turned away before Pay, so nothing is charged for a defence that is locked or cannot rise
    // further.
    if (!data.bUnlocked || data.eLevel == ITEM_LEVEL::level_7) {
        services_.sound().PlaySound(SOUND::ui_cannot);
        return;
    }
    // The price belongs to the level being left, so the level may be raised only after this call.
    // A refused payment leaves it as it was.
    if (!armory_.Pay(defense.GetPriceToUpgrade(data.eLevel))) {
        DressButtons(*row);
        return;
    }
    data.eLevel = Next(data.eLevel);
    ShowRow(row);
    services_.sound().PlaySound(SOUND::ui_upgrade);
    DressButtons(*row);
}

void DefenseTab::Fix() {
    (void)armory_.Gate();
}

}  // namespace game
