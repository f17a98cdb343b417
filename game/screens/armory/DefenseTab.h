#pragma once
// The armory's defence tab: a row for every defence of the line, and the detail panel of the
// defence shown, with its hit points at its level and the next, and the buttons that unlock it
// and raise its level.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/screens/armory/ArmoryLayout.h"
#include "game/screens/armory/DefenseRow.h"

namespace game {

class ArmoryScreen;
class GameServices;

class DefenseTab {
public:
    DefenseTab(GameServices& services, ArmoryScreen& armory,
               const ArmoryLayout::DefensePanelWidgets& widgets)
        : services_(services), armory_(armory), widgets_(widgets) {}

    // Wires the panel's buttons for as long as `owner` runs.
    void Wire(engine::Component& owner);
    // A row for every defence of the catalogue, the first shown.
    void Init();
    // Shows the defence of `row` in the detail panel.
    void ShowRow(DefenseRow* row);
    [[nodiscard]] const std::vector<engine::Ref<DefenseRow>>& rows() const { return rows_; }

private:
    void DressButtons(const DefenseRow& row);
    void UnlockNow();
    void Upgrade();
    // The repair button: the line is whole before every battle, so it only asks the tutorial.
    void Fix();

private:
    GameServices& services_;
    ArmoryScreen& armory_;
    ArmoryLayout::DefensePanelWidgets widgets_;
    std::vector<engine::Ref<DefenseRow>> rows_;
    engine::Ref<DefenseRow> shown_;
};

}  // namespace game
