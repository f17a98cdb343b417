#pragma once
// The gem counter of the meta screens: a button that shows the player's gems, the moment they
// change, and opens the gem shop when pressed.
//
//   ui::UiBuilder::Build(&canvas.transform(), Board::Layout("buGem", {700, 440}));
//   ... ->AddComponent<Board>();

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/ClassEnums.h"
#include "game/screens/ui/UiNode.h"

namespace game {

class Board final : public engine::Component {
public:
    using TYPE = vocab::Board::TYPE;

    // The counter's button, its gem and its number (a child named txtValue).
    [[nodiscard]] static ui::UiNode Layout(std::string name, engine::Vec2 at);
    // Writes the player's gems into `text`, touching it only when the number changed.
    static void ShowGems(engine::Text* text);

    explicit Board(TYPE type = TYPE::gem) : eType(type) {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void ShowValue();
    void SetButton();

    TYPE eType;
    engine::Ref<engine::Button> buButtonThis;
    engine::Ref<engine::Text> txtValue;
};

}  // namespace game
