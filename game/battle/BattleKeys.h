#pragma once
// The battle's keys for desktop play, beside the mouse: 1 to 5 choose the gun in that slot (1 to
// 4 the support, while the supports panel is up), R reloads, Q, E and Tab switch the panels, P
// pauses (Esc too, through the screens' keys). A key presses its button as a finger on the
// button's centre would: a button hidden or switched off refuses it, the tutorial's gate judges
// it as it judges that finger, and a key on the button a tutorial step points at moves the step
// on. While a popup stands over the battle, or the scene changes, the keys wait, as the buttons
// under them would for a finger.
//
// Once the player has pressed a key, each button shows its key; in a browser on a touch
// screen, never.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/Key.h"
#include "engine/ui/Button.h"

namespace game {

class BattleContext;

class BattleKeys final : public engine::Component {
public:
    // A key, the button it presses and the label that shows the key on the button. Several
    // buttons may share a key (a gun slot and a support): the one that shows takes it.
    struct Binding {
        engine::Key key;
        engine::Ref<engine::Button> button;
        engine::Ref<engine::GameObject> label;
    };

    // What a button's label says for its key.
    [[nodiscard]] static std::string_view Label(engine::Key key);

    explicit BattleKeys(BattleContext& battle);

    void Add(const Binding& binding);
    void Update() override;

    [[nodiscard]] const std::vector<Binding>& bindings() const { return bindings_; }

private:
    // A popup or a scene change stands between the player and the battle.
    [[nodiscard]] bool Covered() const;
    void Press(engine::Key key);
    void ShowLabels();

private:
    std::shared_ptr<BattleContext> battle_;
    std::vector<Binding> bindings_;
    bool labelsShown_ = false;
};

}  // namespace game
