#pragma once
// The free-gem button: shows the size of the free-gem reward, and (as the shop wires it)
// plays a rewarded video that pays it through the reward popup. With no video to watch it
// refuses with its sound.
//
//   FreeGem::Widgets gift;
//   ... FreeGem::Layout(texts, {0, -330}, gift) in the shop's table ...
//   gift.button->gameObject().AddComponent<FreeGem>(services, gift);

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/screens/ui/UiNode.h"
#include "game/texts/TextTable.h"

namespace game {

class GameServices;

class FreeGem final : public engine::Component {
public:
    struct Widgets {
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Text> value;
    };

    // The button (buThis) with its video mark and its value.
    [[nodiscard]] static ui::UiNode Layout(TextTable& t, engine::Vec2 at, Widgets& out);

    FreeGem(GameServices& services, const Widgets& widgets)
        : services_(services), widgets_(widgets) {}

    void Start() override;

private:
    void Pressed();

private:
    GameServices& services_;
    Widgets widgets_;
};

}  // namespace game
