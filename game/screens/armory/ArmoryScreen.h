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

#include <array>
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/catalogue/DefenseData.h"
#include "game/catalogue/GunData.h"
#include "game/screens/UiScreen.h"
#include "game/screens/armory/ArmoryLayout.h"
#include "game/screens/armory/ArmoryTab.h"
#include "game/screens/armory/DefenseEquipBar.h"
#include "game/screens/armory/DefenseTab.h"
#include "game/screens/armory/GunEquipBar.h"
#include "game/screens/armory/GunTab.h"
#include "game/screens/armory/SupportTab.h"

namespace game {

class ArmoryScreen final : public UiScreen {
public:
    static constexpr const char* kName = ArmoryLayout::kController;

    // The whole armory scene.
    static void BuildScene(GameServices& services);

    ArmoryScreen(GameServices& services, const ArmoryLayout::Widgets& widgets);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    // Leaving the armory writes the player data.
    void OnDisable() override;
    void Pressed(engine::Button& button) override;

    // Whether a guarded press may act (the tutorial's gate).
    [[nodiscard]] bool Gate() const;
    // Pays `price` gems and announces the new count; short of gems, shows the notice instead
    // and pays nothing.
    bool Pay(int price);
    // Opens `tab` and closes the others.
    void OpenTab(const ArmoryTab& tab);
    [[nodiscard]] GunTab& guns() { return guns_; }
    [[nodiscard]] DefenseTab& defenses() { return defenses_; }
    [[nodiscard]] SupportTab& supports() { return supports_; }
    [[nodiscard]] GunEquipBar& gunBar() { return gunBar_; }
    [[nodiscard]] DefenseEquipBar& defenseBar() { return defenseBar_; }
    // The badge of a level.
    [[nodiscard]] std::shared_ptr<const engine::Sprite> LevelBadge(Kinds::ITEM_LEVEL level) const;

private:
    // The tabs take their places, the first opens; while the armory's tutorial runs, the
    // player stays with the guns.
    void OpenFirstTab();
    // Fills the bars with the guns and defences the player has equipped.
    void SetupEquipList();
    // The equip bars are along the bottom on every tab, so the rows of a closed tab must hear
    // what the bars do too: the armory hands each change to the rows itself.
    void HandleWeaponEquipped(GunData& gun);
    void HandleWeaponUnequipped(GunData& gun);
    void HandleDefenseUnequipped(DefenseData& defense);

private:
    ArmoryLayout::Widgets widgets_;
    std::array<ArmoryTab, ArmoryLayout::kTabs> tabs_;  // guns, defences, supports
    GunTab guns_;
    DefenseTab defenses_;
    SupportTab supports_;
    GunEquipBar gunBar_;
    DefenseEquipBar defenseBar_;
    std::vector<std::shared_ptr<const engine::Sprite>> badges_;  // by level
};

}  // namespace game
