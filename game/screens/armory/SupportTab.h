#pragma once
// The armory's support tab: a row for each kind of support, and the detail panel of the one
// shown, with what it does (damage, reach, how long it lasts), how many the player holds and
// the button that buys one more, up to the most allowed.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/screens/armory/ArmoryLayout.h"
#include "game/screens/armory/SupportRow.h"

namespace game {

class ArmoryScreen;
class GameServices;

class SupportTab {
public:
    SupportTab(GameServices& services, ArmoryScreen& armory,
               const ArmoryLayout::SupportPanelWidgets& widgets)
        : services_(services), armory_(armory), widgets_(widgets) {}

    // Wires the panel's buttons for as long as `owner` runs.
    void Wire(engine::Component& owner);
    // The rows are the screen's own, one for each kind, in order.
    void AddRow(SupportRow& row);
    // Shows the first row.
    void Init();
    // Shows the support of `row` in the detail panel.
    void ShowRow(SupportRow* row);
    [[nodiscard]] const std::vector<engine::Ref<SupportRow>>& rows() const { return rows_; }

private:
    void DressButtons(const SupportRow& row);
    // Supports grow stronger on the upgrade screen; here the button only clicks.
    void Upgrade();
    void Buy();

private:
    GameServices& services_;
    ArmoryScreen& armory_;
    ArmoryLayout::SupportPanelWidgets widgets_;
    std::vector<engine::Ref<SupportRow>> rows_;
    engine::Ref<SupportRow> shown_;
};

}  // namespace game
