#pragma once
// A support's row in the armory: its name and how many the player holds of the most allowed
// ("2/5"). Touching it shows the support in the detail panel. The rows are part of the screen,
// one for each kind of support.

#include "engine/core/Component.h"
#include "game/catalogue/SupportData.h"
#include "game/screens/armory/ArmoryLayout.h"

namespace game {

class ArmoryScreen;
class GameServices;

class SupportRow final : public engine::Component {
public:
    using SUPPORT = Kinds::SUPPORT;

    SupportRow(GameServices& services, ArmoryScreen& armory, SUPPORT support,
               const ArmoryLayout::SupportRowWidgets& widgets)
        : services_(services), armory_(armory), support_(support), widgets_(widgets) {}

    // Takes its record, names itself and shows the stock; the big bomb's row shows itself in
    // the detail panel.
    void Awake() override;
    // The stock is shown again whenever the tab opens: an armory that is the game's first
    // scene names its rows before the save has been read.
    void OnEnable() override;
    void ShowInfo();

    // The support's record; none for a support the catalogue lacks.
    [[nodiscard]] SupportData* support() const { return record_; }
    // The row's plate, tinted while another row is shown.
    [[nodiscard]] engine::Image& face() const { return *widgets_.face; }

private:
    void Pressed();

private:
    GameServices& services_;
    ArmoryScreen& armory_;
    SUPPORT support_;
    ArmoryLayout::SupportRowWidgets widgets_;
    SupportData* record_ = nullptr;
};

}  // namespace game
