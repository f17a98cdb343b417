#pragma once
// A screen controller (MenuScreen, LevelMapScreen, ...): it sits on the root of its screen's
// canvas, an object named after the class, and tells the screens' keys that it is the screen
// now showing, so that Esc and Enter reach its buttons when no popup shows.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Rect.h"
#include "game/screens/UiPanel.h"
#include "game/screens/ui/UiNode.h"

namespace game {

class UiScreen : public UiPanel {
public:
    // Builds a screen: a camera that clears to `background`, and a canvas from `layout` whose
    // root takes the layout's name. The controller is added to the root by the caller.
    static engine::GameObject& BuildCanvas(const ui::UiNode& layout, engine::Color background);

    explicit UiScreen(GameServices& services) : UiPanel(services) {}

    void OnEnable() override;
    void OnDisable() override;

    // What a hint laid over the screen must leave in sight (screen pixels): the figures the
    // player reads while the tutorial speaks of them. Most screens have none.
    [[nodiscard]] virtual std::vector<engine::Rect> KeepInSight() const { return {}; }
};

}  // namespace game
