#pragma once
// The free-gem button: shows the size of the free-gem reward, and (as the shop wires it)
// plays a rewarded video that pays it through the reward popup. With no video to watch it
// refuses with its sound.
//
//   ui::UiBuilder::Build(&parent, FreeGem::Layout({0, -330}));  // a FreeGem on "buThis"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/screens/ui/UiNode.h"

namespace game {

class FreeGem final : public engine::Component {
public:
    // The button (named after its field, buThis) with its video mark and its value.
    [[nodiscard]] static ui::UiNode Layout(engine::Vec2 at);

    void Start() override;

    void SetButton(engine::Button& _bu);

public:
    engine::Ref<engine::Button> buThis;
    engine::Ref<engine::Text> txtValue;
};

}  // namespace game
