#pragma once
// The gem counter of the meta screens: a button that shows the player's gems, the moment they
// change, and opens the gem shop when pressed.
//
//   Board::Widgets gems;
//   ... Board::Layout("buGem", {700, 440}, gems) in the screen's table ...
//   gems.button->gameObject().AddComponent<Board>(services, gems);

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/ClassEnums.h"
#include "game/screens/ui/UiNode.h"

namespace game {

class GameServices;
class PlayerProgress;

class Board final : public engine::Component {
public:
    using TYPE = vocab::Board::TYPE;

    struct Widgets {
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Text> value;
    };

    // The counter's button, its gem and its number (a child named txtValue).
    [[nodiscard]] static ui::UiNode Layout(std::string name, engine::Vec2 at, Widgets& out);
    // Writes the player's gems into `text`, touching it only when the number changed.
    static void ShowGems(PlayerProgress& progress, engine::Text& text);

    Board(GameServices& services, const Widgets& widgets, TYPE type = TYPE::gem)
        : services_(services), widgets_(widgets), type_(type) {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ShowValue();
    void Pressed();

private:
    GameServices& services_;
    Widgets widgets_;
    TYPE type_;
};

}  // namespace game
