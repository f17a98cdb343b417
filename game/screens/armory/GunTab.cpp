/*
 * Fills the gun list and runs the detail panel for the gun chosen in it. ShowRow is the centre: it
 * records the row in shown_, copies the gun's saved state and catalogue figures into the widgets,
 * and hands over to ShowFigures and DressButtons for the texts and button faces. The upgrade and
 * ammunition handlers first ask the armory's gate, then look up shown_, check that the purchase
 * makes sense and only then call Pay. The saved state is changed after Pay agrees, and the
 * affected widgets are refreshed from it.
 */
#include "game/screens/armory/GunTab.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ui/ScrollView.h"
#include "game/audio/SoundPlayer.h"
#include "game/catalogue/ArmoryCatalogue.h"
#include "game/catalogue/SingleFloat.h"
#include "game/foundation/EventHub.h"
#include "game/foundation/Vocabulary.h"
#include "game/screens/armory/ArmoryList.h"
#include "game/screens/armory/ArmoryLook.h"
#include "game/screens/armory/ArmoryScreen.h"
#include "game/services/GameServices.h"
#include "game/services/TutorialGate.h"

namespace game {
namespace {

using SOUND = UiPanel::SOUND;
using ITEM_LEVEL = Kinds::ITEM_LEVEL;

// The bars are full at a shot of 420 damage and at 80 shots a second.
constexpr float kFullDamage = 420.0f;
constexpr float kFullFireRate = 80.0f;

// Adds one to the level's number without a check for the top, so callers must rule out level_7
// beforehand.
ITEM_LEVEL Next(ITEM_LEVEL level) {
    return static_cast<ITEM_LEVEL>(EnumValue(level) + 1);
}

}  // namespace

void GunTab::Wire(engine::Component& owner) {
    // These handlers hold a bare `this`, so the tab has to outlive the listening of `owner`.
    widgets_.upgrade.button->onClick.AddListener(&owner, [this] { Upgrade(); });
    widgets_.buyAmmo.button->onClick.AddListener(&owner, [this] { BuyAmmo(); });
    widgets_.unlock.button->onClick.AddListener(&owner, [this] { UnlockNow(); });
}

void GunTab::Init() {
    ArmoryList::Fill(
        *widgets_.list.content, &ArmoryLayout::GunRow, services_.armory().LIST_WEAPON, rows_,
        [this](engine::GameObject& object, const ArmoryLayout::RowWidgets& row) -> GunRow& {
            return object.AddComponent<GunRow>(services_, armory_, row);
        });
    if (!rows_.empty()) ShowRow(rows_.front().Get());
    engine::ScrollView& list = *widgets_.list.scroll;
    // The second value, 1, stands for the top of the list.
    list.SetNormalizedPosition({0.0f, 1.0f});
    // While the armory's tutorial runs, the list stands still under its pointing hand.
    if (services_.tutorialGate().Pending(TutorialGate::TUTORIAL::weapon)) list.SetVertical(false);
}

void GunTab::ShowRow(GunRow* row) {
    // A missing row or one not yet given a gun changes nothing, and the gun shown before stays
    // selected.
    if (!row || !row->gun()) return;
    ArmoryList::Tint(rows_, row);
    shown_ = row;
    const GunData& gun = *row->gun();
    const GunData::Saved& data = gun.State();
    ArmoryLook::SetText(widgets_.name.Get(), gun.strNAME);
    ArmoryLook::SetText(widgets_.ammo.Get(),
                        data.bIsDefaultGun ? std::string() : std::to_string(data.iCurrentAmmo));
    // Unlocking is offered only for a locked gun, upgrading and ammunition only for an owned one,
    // so the unlock button never shows beside the other two.
    ArmoryLook::Show(widgets_.unlock.button.Get(), !data.bUnlocked);
    ArmoryLook::Show(widgets_.upgrade.button.Get(), data.bUnlocked);
    ArmoryLook::Show(widgets_.buyAmmo.button.Get(), data.bUnlocked);
    if (data.bUnlocked) {
        ArmoryLook::SetText(widgets_.state.Get(), "状态:解锁");
    } else {
        ArmoryLook::SetText(widgets_.state.Get(),
                            gun.bIsOnlyCoinUnlock ? std::string("待解锁")
                                                  : "待解锁 " + std::to_string(gun.iLevelToUnlock));
    }
    ArmoryLook::SetSprite(widgets_.icon.Get(), data.bUnlocked ? gun.sprIcon : gun.sprIcon_gray);
    const ITEM_LEVEL level = data.eLevel;
    const int damage = gun.GetDamage(level);
    // At level_7 there is no next level to ask for, and the zero empties the second bar.
    const int next = level == ITEM_LEVEL::level_7 ? 0 : gun.GetDamage(Next(level));
    // Damage of 105 now and 126 at the next level fills 105 / 420 = 0.25 and 126 / 420 = 0.3 of
    // the bar.
    ArmoryLook::SetFill(widgets_.damage.fill.Get(), Single(damage) / kFullDamage);
    ArmoryLook::SetFill(widgets_.damage.next.Get(), Single(next) / kFullDamage);
    // The load time is the time for one shot, so its inverse is the rate: 0.1 gives 10 shots a
    // second and fills 10 / 80 = 0.125 of the bar. The time must not be zero.
    ArmoryLook::SetFill(widgets_.fireRate.fill.Get(),
                        (1.0f / gun.fTimeloadOfBullet) / kFullFireRate);
    widgets_.badge->SetSprite(armory_.LevelBadge(level));
    ArmoryLook::SetText(widgets_.upgrade.priceText.Get(),
                        std::to_string(gun.GetPriceToUpgrade(level)));
    ArmoryLook::SetText(widgets_.buyAmmo.priceText.Get(), std::to_string(gun.iPriceToBuyAmmo));
    ArmoryLook::SetText(widgets_.unlock.priceText.Get(), std::to_string(gun.iPriceToUnlock));
    ShowFigures(gun, damage, next);
    DressButtons(*row);
}

// Takes `damage` and `next` from ShowRow, so the texts agree with the bars just filled. `next` is
// read only below level_7, where it is a real figure and not the placeholder zero.
void GunTab::ShowFigures(const GunData& gun, int damage, int next) {
    const GunData::Saved& data = gun.State();
    ArmoryLook::SetText(widgets_.damage.figure.Get(),
                        data.eLevel == ITEM_LEVEL::level_7
                            ? ArmoryLook::Figure("伤害", std::to_string(damage))
                            : ArmoryLook::Rising("伤害", damage, next));
    ArmoryLook::SetText(
        widgets_.fireRate.figure.Get(),
        ArmoryLook::Figure("射速", ArmoryLook::Number(1.0f / gun.fTimeloadOfBullet, 1) + " 发/秒"));
    ArmoryLook::SetText(widgets_.magazine.Get(),
                        ArmoryLook::Figure("弹匣", std::to_string(gun.iAmmoInMagazine)));
    ArmoryLook::SetText(widgets_.range.Get(),
                        ArmoryLook::Figure("范围", ArmoryLook::Number(gun.fRangeOfBullet, 2)));
    ArmoryLook::SetText(widgets_.ammoLimit.Get(), data.bIsDefaultGun
                                                      ? std::string("无限")
                                                      : "/ " + std::to_string(gun.iMaxAmmo));
}

void GunTab::DressButtons(const GunRow& row) {
    if (!row.gun()) return;
    const GunData& gun = *row.gun();
    const GunData::Saved& data = gun.State();
    // ShowRow hides both of these buttons for a locked gun, so there is nothing to dress.
    if (!data.bUnlocked) return;
    const bool top = data.eLevel == ITEM_LEVEL::level_7;
    ArmoryLook::Dress(widgets_.upgrade, top ? "最高等级" : "强化", top, ArmoryLook::kWoodFace);
    // A stock at the maximum or above it counts as full.
    const bool more = data.iCurrentAmmo < gun.iMaxAmmo;
    ArmoryLook::Dress(widgets_.buyAmmo, more ? "购买子弹" : "最大", !more, ArmoryLook::kWoodFace);
}

void GunTab::UnlockNow() {
    if (GunRow* row = shown_.Get()) row->UnlockNow();
}

void GunTab::Upgrade() {
    if (!armory_.Gate()) return;
    GunRow* row = shown_.Get();
    if (!row || !row->gun()) return;
    GunData& gun = *row->gun();
    GunData::Saved& data = gun.State();
    // Checked before Pay, so neither a locked gun nor one at the top level costs the player
    // anything.
    if (!data.bUnlocked || data.eLevel == ITEM_LEVEL::level_7) {
        services_.sound().PlaySound(SOUND::ui_cannot);
        return;
    }
    // Charges by the level the gun has now; if the payment is refused, the level and the panel
    // stay as they are.
    if (!armory_.Pay(gun.GetPriceToUpgrade(data.eLevel))) return;
    // The record's state is the player data's own entry for the gun.
    data.eLevel = Next(data.eLevel);
    ShowRow(row);
    services_.sound().PlaySound(SOUND::ui_upgrade);
    DressButtons(*row);
}

void GunTab::BuyAmmo() {
    if (!armory_.Gate()) return;
    GunRow* row = shown_.Get();
    if (!row || !row->gun()) return;
    GunData& gun = *row->gun();
    GunData::Saved& data = gun.State();
    // Negative when the gun holds more than iMaxAmmo. The test below stops only an exact zero; the
    // negative case falls through to the clamp.
    const int missing = gun.iMaxAmmo - data.iCurrentAmmo;
    if (!data.bUnlocked || missing == 0 || data.bIsDefaultGun) {
        services_.sound().PlaySound(SOUND::ui_cannot);
        return;
    }
    // Short of a whole purchase, the player pays for what is missing only, rounded up.
    int price = gun.iPriceToBuyAmmo;
    // The whole purchase applies when at least that much is missing: with 30 sold at a time and 50
    // missing, 30 are bought at the full price.
    int amount = gun.iAmmoToBuy;
    if (missing < gun.iAmmoToBuy) {
        // With a maximum of 100 and 120 held, `missing` is -20 and `amount` becomes 0, so Pay is
        // not called.
        amount = std::max(missing, 0);  // holding more than the most allowed buys nothing
        if (amount > 0) {
            // At a price of 10 for 30 rounds with 7 missing, 10 / 30 * 7 is about 2.33 and rounds
            // up to 3. In whole numbers 10 / 30 would already be 0 and the rounds would cost
            // nothing.
            price = TruncateToInt(
                std::ceil(Single(gun.iPriceToBuyAmmo) / Single(gun.iAmmoToBuy) * Single(missing)));
        }
    }
    // The amount is tested first, so that Pay is never asked to charge for an empty purchase.
    if (amount > 0 && armory_.Pay(price)) {
        data.iCurrentAmmo += amount;
        ArmoryLook::SetText(widgets_.ammo.Get(), std::to_string(data.iCurrentAmmo));
        services_.sound().PlaySound(SOUND::ui_purchase);
    }
    // The bar keeps its own count for an equipped gun, which would otherwise go on showing the old
    // stock. After a refused payment this just writes the same number again.
    if (const GunEquipBar::Slot* slot = armory_.gunBar().SlotOf(gun))
        ArmoryLook::SetText(slot->widgets.ammo.Get(), std::to_string(data.iCurrentAmmo));
    // The purchase may have filled the stock, in which case the buy button changes to "最大".
    DressButtons(*row);
}

}  // namespace game
