#pragma once
// A tab of the armory: its button along the top and the content it opens. The open tab's
// button stands in full colour where it was laid out; the others are greyed and stand a little
// higher, behind it.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/screens/armory/ArmoryLayout.h"

namespace game {

class ArmoryScreen;

class ArmoryTab {
public:
    explicit ArmoryTab(const ArmoryLayout::TabWidgets& widgets) : widgets_(widgets) {}

    // Notes where the button stands and wires it to open the tab for as long as `armory` runs.
    void Init(ArmoryScreen& armory);
    // Shows the tab open (its content with it) or closed.
    void Look(bool open) const;
    [[nodiscard]] engine::Button& button() const { return *widgets_.button; }
    [[nodiscard]] engine::GameObject& content() const { return *widgets_.content; }

private:
    ArmoryLayout::TabWidgets widgets_;
    engine::Vec3 laidOutAt_{};
};

}  // namespace game
