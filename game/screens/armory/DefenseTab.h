#pragma once
// The armory's defence tab: a row for every defence of the line, and the detail panel of the
// defence shown, with its hit points at its level and the next, and the buttons that unlock it
// and raise its level.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/armory/DefenseRow.h"
#include "game/screens/ui/UiNode.h"

namespace game {

class DefenseTab {
public:
    // Takes the tab's parts below `panel` and wires its buttons for as long as `owner` runs.
    void Bind(engine::GameObject& panel, engine::Component& owner);
    // A row for every defence of the catalogue, the first shown.
    void Init();
    void ShowTrack(DefenseRow* row);
    void StateOfButtons(DefenseRow* row);
    void UnlockNow();
    void Upgrade();
    // The repair button: the line is whole before every battle, so it only asks the tutorial.
    void Fix();

    ui::UiNode objPrefab;
    engine::Ref<engine::GameObject> GROUP_CONTAIN;
    std::vector<engine::Ref<DefenseRow>> LIST_TRACK;
    engine::Ref<DefenseRow> CURRENT_TRACK;
    engine::Ref<engine::Button> buUpgrade;
    engine::Ref<engine::Button> buFix;
    engine::Ref<engine::Button> buUnlockNow;
    engine::Ref<engine::Text> txtWeaponName;
    engine::Ref<engine::Text> txtPriceToUpgrade;
    engine::Ref<engine::Text> txtUnlockState;
    engine::Ref<engine::Text> txtPriteToUnlock;
    engine::Ref<engine::Image> imaWeaponIcon;
    engine::Ref<engine::Image> imaBarOfDefense;
    engine::Ref<engine::Image> imaBarOfDefenseNextLevel;
    engine::Ref<engine::Image> imaLevelOfDefense;
    // The figure above the bar.
    engine::Ref<engine::Text> txtHitPoints;
};

}  // namespace game
