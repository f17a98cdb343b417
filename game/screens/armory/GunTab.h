#pragma once
// The armory's gun tab: a row for every gun in a list that scrolls, and the detail panel of
// the gun shown, with its real figures (damage at its level and the next, rate of fire,
// magazine, reach, ammunition) and the buttons that unlock it, raise its level and buy its
// ammunition.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/screens/armory/ArmoryLayout.h"
#include "game/screens/armory/GunRow.h"

namespace game {

class ArmoryScreen;
class GameServices;

class GunTab {
public:
    GunTab(GameServices& services, ArmoryScreen& armory,
           const ArmoryLayout::GunPanelWidgets& widgets)
        : services_(services), armory_(armory), widgets_(widgets) {}

    // Wires the panel's buttons for as long as `owner` runs.
    void Wire(engine::Component& owner);
    // A row for every gun of the catalogue, the first shown, the list at its top.
    void Init();
    // Shows the gun of `row` in the detail panel.
    void ShowRow(GunRow* row);
    [[nodiscard]] const std::vector<engine::Ref<GunRow>>& rows() const { return rows_; }

private:
    void ShowFigures(const GunData& gun, int damage, int next);
    void DressButtons(const GunRow& row);
    void UnlockNow();
    void Upgrade();
    void BuyAmmo();

private:
    GameServices& services_;
    ArmoryScreen& armory_;
    ArmoryLayout::GunPanelWidgets widgets_;
    std::vector<engine::Ref<GunRow>> rows_;
    engine::Ref<GunRow> shown_;
};

}  // namespace game
