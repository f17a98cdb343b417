#pragma once
// A tab of the armory: its button along the top and the content it opens. The open tab's
// button stands in full colour where it was laid out; the others are greyed and stand a little
// higher, behind it.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game {

class ArmoryTab {
public:
    // Notes where the button stands and wires it to ButtonThis for as long as `owner` runs.
    void Init(engine::Component& owner);
    // Opens this tab and closes the others.
    void ButtonThis();

    engine::Ref<engine::Button> buPanel;
    engine::Ref<engine::GameObject> objPanel;
    engine::Vec3 vOriginalPosOfButton{};
};

}  // namespace game
