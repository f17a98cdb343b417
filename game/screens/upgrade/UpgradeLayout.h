#pragma once
// The upgrade screen's look, as a table: the back button and the title at the top left, the
// star counter at the top right, the upgrades in a grid of five to a row down the left (each
// its icon with its price in stars below, the selection ring behind the one chosen), and the
// information board of the chosen upgrade on the right.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/catalogue/UpgradeData.h"
#include "game/screens/ui/UiNode.h"
#include "game/texts/TextTable.h"

namespace game {

class UpgradeLayout {
public:
    static constexpr const char* kController = "MainCode_Upgrade";

    // An upgrade's slot: its button (its face the upgrade's icon), its star and its price.
    struct SlotWidgets {
        engine::Ref<engine::GameObject> slot;
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Image> face;
        engine::Ref<engine::Image> star;
        engine::Ref<engine::Text> price;
    };
    // The information board.
    struct BoardWidgets {
        engine::Ref<engine::GameObject> board;
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Text> name;
        engine::Ref<engine::Text> content;
        engine::Ref<engine::Image> star;
        engine::Ref<engine::Text> price;
        engine::Ref<engine::Button> reset;
        engine::Ref<engine::Image> resetFace;
        engine::Ref<engine::Button> upgrade;
        engine::Ref<engine::Image> upgradeFace;
    };
    struct Widgets {
        engine::Ref<engine::Button> back;
        engine::Ref<engine::Text> stars;  // committed / earned
        engine::Ref<engine::GameObject> ring;
        std::vector<SlotWidgets> slots;  // in the order of the upgrades
        BoardWidgets board;
    };

    // The whole screen, a slot for each of `upgrades` in its order.
    [[nodiscard]] static ui::UiNode Screen(TextTable& t, const std::vector<UpgradeData>& upgrades,
                                           Widgets& out);
};

}  // namespace game
