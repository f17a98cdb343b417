#include "game/screens/armory/GunTab.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/catalogue/ArmoryCatalogue.h"
#include "game/catalogue/SingleFloat.h"
#include "game/foundation/EventHub.h"
#include "game/foundation/Vocabulary.h"
#include "game/screens/TutorialGate.h"
#include "game/screens/armory/ArmoryLayout.h"
#include "game/screens/armory/ArmoryList.h"
#include "game/screens/armory/ArmoryLook.h"
#include "game/screens/armory/ArmoryScreen.h"
#include "game/screens/ui/UiBuilder.h"

namespace game {
namespace {

using SOUND = UiPanel::SOUND;
using ITEM_LEVEL = Kinds::ITEM_LEVEL;

// The bars are full at a shot of 420 damage and at 80 shots a second.
constexpr float kFullDamage = 420.0f;
constexpr float kFullFireRate = 80.0f;

ITEM_LEVEL Next(ITEM_LEVEL level) {
    return static_cast<ITEM_LEVEL>(EnumValue(level) + 1);
}

}  // namespace

void GunTab::Bind(engine::GameObject& panel, engine::Component& owner) {
    m_ScrollRect = ui::UiBuilder::Find<engine::ScrollView>(panel, "m_ScrollRect");
    GROUP_CONTAIN = ui::UiBuilder::FindObject(panel, "GROUP_CONTAIN");
    objPrefab = ArmoryLayout::GunRow();
    buUpgrade = ui::UiBuilder::Find<engine::Button>(panel, "buUpgrade");
    buBuyAmmo = ui::UiBuilder::Find<engine::Button>(panel, "buBuyAmmo");
    buUnlockNow = ui::UiBuilder::Find<engine::Button>(panel, "buUnlockNow");
    txtUnlocked = ui::UiBuilder::Find<engine::Text>(panel, "txtUnlocked");
    txtWeaponName = ui::UiBuilder::Find<engine::Text>(panel, "txtWeaponName");
    txtAmmo = ui::UiBuilder::Find<engine::Text>(panel, "txtAmmo");
    txtPriceToUpgrade = ui::UiBuilder::Find<engine::Text>(panel, "txtPriceToUpgrade");
    txtPriceToBuyAmmo = ui::UiBuilder::Find<engine::Text>(panel, "txtPriceToBuyAmmo");
    txtPriceToUnlock = ui::UiBuilder::Find<engine::Text>(panel, "txtPriceToUnlock");
    imaWeaponIcon = ui::UiBuilder::Find<engine::Image>(panel, "imaWeaponIcon");
    imaBarOfDamage = ui::UiBuilder::Find<engine::Image>(panel, "imaBarOfDamage");
    imaBarOfDamage_NextLevel =
        ui::UiBuilder::Find<engine::Image>(panel, "imaBarOfDamage_NextLevel");
    imaBarOfFireRate = ui::UiBuilder::Find<engine::Image>(panel, "imaBarOfFireRate");
    imaLevelOfWeapon = ui::UiBuilder::Find<engine::Image>(panel, "imaLevelOfWeapon");
    txtDamage = ui::UiBuilder::Find<engine::Text>(panel, "txtDamage");
    txtFireRate = ui::UiBuilder::Find<engine::Text>(panel, "txtFireRate");
    txtMagazine = ui::UiBuilder::Find<engine::Text>(panel, "txtMagazine");
    txtRange = ui::UiBuilder::Find<engine::Text>(panel, "txtRange");
    txtAmmoLimit = ui::UiBuilder::Find<engine::Text>(panel, "txtAmmoLimit");
    if (engine::Button* button = buUpgrade.Get())
        button->onClick.AddListener(&owner, [this] { Upgrade(); });
    if (engine::Button* button = buBuyAmmo.Get())
        button->onClick.AddListener(&owner, [this] { BuyAmmo(); });
    if (engine::Button* button = buUnlockNow.Get())
        button->onClick.AddListener(&owner, [this] { UnlockNow(); });
}

void GunTab::Init() {
    ArmoryCatalogue* catalogue = ArmoryCatalogue::Instance.Get();
    engine::GameObject* content = GROUP_CONTAIN.Get();
    if (!catalogue || !content) return;
    ArmoryList::Fill(*content, objPrefab, catalogue->LIST_WEAPON, LIST_TRACK,
                     [](GunRow& row, GunData& gun) { row.Init(gun); });
    if (!LIST_TRACK.empty()) ShowTrack(LIST_TRACK.front().Get());
    if (engine::ScrollView* list = m_ScrollRect.Get()) {
        list->SetNormalizedPosition({0.0f, 1.0f});
        // While the armory's tutorial runs, the list stands still under its pointing hand.
        if (TutorialGate::Pending(TutorialGate::TUTORIAL::weapon)) list->SetVertical(false);
    }
}

void GunTab::ShowTrack(GunRow* row) {
    if (!row || !row->GUN_DATA) return;
    ArmoryList::Tint(LIST_TRACK, row);
    CURRENT_TRACK = row;
    const GunData& gun = *row->GUN_DATA;
    const GunData::Saved& data = gun.State();
    ArmoryLook::SetText(txtWeaponName.Get(), gun.strNAME);
    ArmoryLook::SetText(txtAmmo.Get(),
                        data.bIsDefaultGun ? std::string() : std::to_string(data.iCurrentAmmo));
    ArmoryLook::Show(buUnlockNow.Get(), !data.bUnlocked);
    ArmoryLook::Show(buUpgrade.Get(), data.bUnlocked);
    ArmoryLook::Show(buBuyAmmo.Get(), data.bUnlocked);
    if (data.bUnlocked) {
        ArmoryLook::SetText(txtUnlocked.Get(), "状态:解锁");
    } else {
        ArmoryLook::SetText(txtUnlocked.Get(),
                            gun.bIsOnlyCoinUnlock ? std::string("待解锁")
                                                  : "待解锁 " + std::to_string(gun.iLevelToUnlock));
    }
    ArmoryLook::SetSprite(imaWeaponIcon.Get(), data.bUnlocked ? gun.sprIcon : gun.sprIcon_gray);
    const ITEM_LEVEL level = data.eLevel;
    const int damage = gun.GetDamage(level);
    const int next = level == ITEM_LEVEL::level_7 ? 0 : gun.GetDamage(Next(level));
    ArmoryLook::SetFill(imaBarOfDamage.Get(), Single(damage) / kFullDamage);
    ArmoryLook::SetFill(imaBarOfDamage_NextLevel.Get(), Single(next) / kFullDamage);
    ArmoryLook::SetFill(imaBarOfFireRate.Get(), (1.0f / gun.fTimeloadOfBullet) / kFullFireRate);
    if (ArmoryScreen* armory = ArmoryScreen::Instance.Get()) {
        if (engine::Image* badge = imaLevelOfWeapon.Get())
            badge->SetSprite(armory->LevelBadge(level));
    }
    ArmoryLook::SetText(txtPriceToUpgrade.Get(), std::to_string(gun.GetPriceToUpgrade(level)));
    ArmoryLook::SetText(txtPriceToBuyAmmo.Get(), std::to_string(gun.iPriceToBuyAmmo));
    ArmoryLook::SetText(txtPriceToUnlock.Get(), std::to_string(gun.iPriceToUnlock));
    ShowFigures(gun, damage, next);
    StateOfButtons(row);
}

void GunTab::ShowFigures(const GunData& gun, int damage, int next) {
    const GunData::Saved& data = gun.State();
    ArmoryLook::SetText(txtDamage.Get(), data.eLevel == ITEM_LEVEL::level_7
                                             ? ArmoryLook::Figure("伤害", std::to_string(damage))
                                             : ArmoryLook::Rising("伤害", damage, next));
    ArmoryLook::SetText(
        txtFireRate.Get(),
        ArmoryLook::Figure("射速", ArmoryLook::Number(1.0f / gun.fTimeloadOfBullet, 1) + " 发/秒"));
    ArmoryLook::SetText(txtMagazine.Get(),
                        ArmoryLook::Figure("弹匣", std::to_string(gun.iAmmoInMagazine)));
    ArmoryLook::SetText(txtRange.Get(),
                        ArmoryLook::Figure("范围", ArmoryLook::Number(gun.fRangeOfBullet, 2)));
    ArmoryLook::SetText(txtAmmoLimit.Get(), data.bIsDefaultGun
                                                ? std::string("无限")
                                                : "/ " + std::to_string(gun.iMaxAmmo));
}

void GunTab::StateOfButtons(GunRow* row) {
    if (!row || !row->GUN_DATA) return;
    const GunData& gun = *row->GUN_DATA;
    const GunData::Saved& data = gun.State();
    if (!data.bUnlocked) return;
    const bool top = data.eLevel == ITEM_LEVEL::level_7;
    ArmoryLook::Dress(buUpgrade.Get(), top ? "最高等级" : "强化", top, ArmoryLook::kWoodFace);
    const bool more = data.iCurrentAmmo < gun.iMaxAmmo;
    ArmoryLook::Dress(buBuyAmmo.Get(), more ? "购买子弹" : "最大", !more, ArmoryLook::kWoodFace);
}

void GunTab::UnlockNow() {
    if (GunRow* row = CURRENT_TRACK.Get()) row->UnlockNow();
}

void GunTab::Upgrade() {
    if (!ArmoryScreen::Gate()) return;
    GunRow* row = CURRENT_TRACK.Get();
    if (!row || !row->GUN_DATA) return;
    GunData& gun = *row->GUN_DATA;
    GunData::Saved& data = gun.State();
    if (!data.bUnlocked || data.eLevel == ITEM_LEVEL::level_7) {
        UiPanel::Sound(SOUND::ui_cannot);
        return;
    }
    if (!ArmoryScreen::Pay(gun.GetPriceToUpgrade(data.eLevel))) return;
    // The record's state is the player data's own entry for the gun.
    data.eLevel = Next(data.eLevel);
    ShowTrack(row);
    UiPanel::Sound(SOUND::ui_upgrade);
    StateOfButtons(row);
}

void GunTab::BuyAmmo() {
    if (!ArmoryScreen::Gate()) return;
    GunRow* row = CURRENT_TRACK.Get();
    ArmoryScreen* armory = ArmoryScreen::Instance.Get();
    if (!row || !row->GUN_DATA || !armory) return;
    GunData& gun = *row->GUN_DATA;
    GunData::Saved& data = gun.State();
    const int missing = gun.iMaxAmmo - data.iCurrentAmmo;
    if (!data.bUnlocked || missing == 0 || data.bIsDefaultGun) {
        UiPanel::Sound(SOUND::ui_cannot);
        return;
    }
    // Short of a whole purchase, the player pays for what is missing only, rounded up.
    int price = gun.iPriceToBuyAmmo;
    int amount = gun.iAmmoToBuy;
    if (missing < gun.iAmmoToBuy) {
        amount = std::max(missing, 0);  // holding more than the most allowed buys nothing
        if (amount > 0) {
            price = TruncateToInt(
                std::ceil(Single(gun.iPriceToBuyAmmo) / Single(gun.iAmmoToBuy) * Single(missing)));
        }
    }
    if (amount > 0 && ArmoryScreen::Pay(price)) {
        data.iCurrentAmmo += amount;
        ArmoryLook::SetText(txtAmmo.Get(), std::to_string(data.iCurrentAmmo));
        UiPanel::Sound(SOUND::ui_purchase);
    }
    if (GunEquipBar::Slot* slot = armory->gunBar.GetSubWeapon(gun))
        ArmoryLook::SetText(slot->txtAmmo.Get(), std::to_string(data.iCurrentAmmo));
    StateOfButtons(row);
}

}  // namespace game
