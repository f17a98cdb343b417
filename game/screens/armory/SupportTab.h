#pragma once
// The armory's support tab: a row for each kind of support, and the detail panel of the one
// shown, with what it does (damage, reach, how long it lasts), how many the player holds and
// the button that buys one more, up to the most allowed.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/armory/SupportRow.h"

namespace game {

class SupportTab {
public:
    // Takes the tab's parts below `panel` and wires its buttons for as long as `owner` runs.
    void Bind(engine::GameObject& panel, engine::Component& owner);
    // Shows the first row.
    void Init();
    void ShowTrack(SupportRow* row);
    void StateOfButtons(SupportRow* row);
    // Supports grow stronger on the upgrade screen; here the button only clicks.
    void Upgrade();
    void Buy();

    std::vector<engine::Ref<SupportRow>> LIST_TRACK;  // the rows of the screen, in order
    engine::Ref<SupportRow> CURRENT_TRACK;
    engine::Ref<engine::Button> buBuy;
    engine::Ref<engine::Button> buUpgrade;
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Text> txtValue;
    engine::Ref<engine::Text> txtContent;
    engine::Ref<engine::Text> txtPriceToBuy;
    engine::Ref<engine::Image> imaMainIcon;
    // What the support does, as the battle throws it.
    engine::Ref<engine::Text> txtFigures;
};

}  // namespace game
