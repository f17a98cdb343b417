#pragma once
// The armory, between the level map and the battle: three tabs (guns, defences, supports),
// where gems unlock, upgrade and restock what the player takes into battle, and the two equip
// bars of the guns and defences taken. Back returns to the level map, start begins the battle
// chosen there. Every change goes straight into the records' saved state; the player data is
// written when the armory is left (and when something is bought outright or unlocked by level).
//
// Every purchase short of gems shows the "no_gem" notice and changes nothing; an action that
// cannot be done plays the refusal sound. While the tutorial shows a step, only a press on its
// target acts (the gun unlock, the defence bar and the tabs do not ask).

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "game/catalogue/DefenseData.h"
#include "game/catalogue/GunData.h"
#include "game/screens/UiScreen.h"
#include "game/screens/armory/ArmoryTab.h"
#include "game/screens/armory/DefenseEquipBar.h"
#include "game/screens/armory/DefenseTab.h"
#include "game/screens/armory/GunEquipBar.h"
#include "game/screens/armory/GunTab.h"
#include "game/screens/armory/SupportTab.h"

namespace game {

class ArmoryScreen final : public UiScreen {
public:
    using PANEL = vocab::ArmoryScreen::PANEL;

    // The whole armory scene.
    static void BuildScene();

    // Whether a guarded press may act (the tutorial's gate).
    [[nodiscard]] static bool Gate();
    // Pays `price` gems and announces the new count; short of gems, shows the notice instead
    // and pays nothing.
    static bool Pay(int price);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    // Leaving the armory writes the player data.
    void OnDisable() override;
    void OnDestroy() override;

    void Init_PanelManager();
    // Fills the bars with the guns and defences the player has equipped.
    void SetupEquipList();
    void SetButton(engine::Button& _bu) override;

    // The badge of a level.
    [[nodiscard]] std::shared_ptr<const engine::Sprite> LevelBadge(Kinds::ITEM_LEVEL level) const;

    static engine::Ref<ArmoryScreen> Instance;

    std::vector<ArmoryTab> LIST_PANEL_MANAGER;  // guns, defences, supports
    GunTab m_MainPanelWeapon;
    DefenseTab m_MainPanelDefense;
    SupportTab m_MainPanelSupport;
    GunEquipBar gunBar;
    DefenseEquipBar m_mainEquitpedDefense;
    engine::Ref<engine::Button> buBack;
    engine::Ref<engine::Button> buStart;
    std::vector<std::shared_ptr<const engine::Sprite>> LIST_STAR_SPRITE_FOR_WEAPON_LEVEL;

private:
    // The equip bars are along the bottom on every tab, so the rows of a closed tab must hear
    // what the bars do too: the armory hands each change to the rows itself.
    void HandleWeaponEquipped(GunData& _gun);
    void HandleWeaponUnequipped(GunData& _gun);
    void HandleDefenseUnequipped(DefenseData& _defense);
};

}  // namespace game
