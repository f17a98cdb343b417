#pragma once
// The armory's gun tab: a row for every gun in a list that scrolls, and the detail panel of
// the gun shown, with its real figures (damage at its level and the next, rate of fire,
// magazine, reach, ammunition) and the buttons that unlock it, raise its level and buy its
// ammunition.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/screens/armory/GunRow.h"
#include "game/screens/ui/UiNode.h"

namespace game {

class GunTab {
public:
    // Takes the tab's parts below `panel` and wires its buttons for as long as `owner` runs.
    void Bind(engine::GameObject& panel, engine::Component& owner);
    // A row for every gun of the catalogue, the first shown, the list at its top.
    void Init();
    void ShowTrack(GunRow* row);
    void StateOfButtons(GunRow* row);
    void UnlockNow();
    void Upgrade();
    void BuyAmmo();

    engine::Ref<engine::ScrollView> m_ScrollRect;
    ui::UiNode objPrefab;
    engine::Ref<engine::GameObject> GROUP_CONTAIN;
    std::vector<engine::Ref<GunRow>> LIST_TRACK;
    engine::Ref<GunRow> CURRENT_TRACK;
    engine::Ref<engine::Button> buUpgrade;
    engine::Ref<engine::Button> buBuyAmmo;
    engine::Ref<engine::Button> buUnlockNow;
    engine::Ref<engine::Text> txtUnlocked;
    engine::Ref<engine::Text> txtWeaponName;
    engine::Ref<engine::Text> txtAmmo;
    engine::Ref<engine::Text> txtPriceToUpgrade;
    engine::Ref<engine::Text> txtPriceToBuyAmmo;
    engine::Ref<engine::Text> txtPriceToUnlock;
    engine::Ref<engine::Image> imaWeaponIcon;
    engine::Ref<engine::Image> imaBarOfDamage;
    engine::Ref<engine::Image> imaBarOfDamage_NextLevel;
    engine::Ref<engine::Image> imaBarOfFireRate;
    engine::Ref<engine::Image> imaLevelOfWeapon;
    // The figures beside the bars.
    engine::Ref<engine::Text> txtDamage;
    engine::Ref<engine::Text> txtFireRate;
    engine::Ref<engine::Text> txtMagazine;
    engine::Ref<engine::Text> txtRange;
    engine::Ref<engine::Text> txtAmmoLimit;

private:
    void ShowFigures(const GunData& gun, int damage, int next);
};

}  // namespace game
