#pragma once
// A support's row in the armory: its name and how many the player holds of the most allowed
// ("2/5"). Touching it shows the support in the detail panel. The rows are part of the screen,
// one for each kind of support.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/catalogue/SupportData.h"

namespace game {

class SupportRow final : public engine::Component {
public:
    using SUPPORT = Kinds::SUPPORT;

    explicit SupportRow(SUPPORT support) : eSupport(support) {}

    // Takes its record, names itself and shows the stock; the big bomb's row shows itself in
    // the detail panel.
    void Awake() override;
    // The stock is shown again whenever the tab opens: an armory that is the game's first
    // scene names its rows before the save has been read.
    void OnEnable() override;
    void ShowInfo();
    void ButtonThis();

    SUPPORT eSupport;
    SupportData* SUPPORT_DATA = nullptr;
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Text> txtCurrentValue;
    engine::Ref<engine::Button> buThis;
};

}  // namespace game
