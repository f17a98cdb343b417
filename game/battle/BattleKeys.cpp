/*
 * Turns key presses into presses of the battle's buttons. Add collects the bindings; each Update
 * looks for pressed keys from the table and hands them to Press, unless Covered says the battle is
 * out of reach. The labels appear once, on the first frame that finds the keyboard used on a
 * device that is not a touch one, and stay on.
 */
#include "game/battle/BattleKeys.h"

#include <array>

#include "engine/input/Input.h"
#include "engine/platform/App.h"
#include "game/battle/BattleContext.h"
#include "game/services/BattlePopups.h"

namespace game {
namespace {

struct KeyLabel {
    engine::Key key;
    std::string_view words;
};

// The keys of the battle and what their buttons show; Q and E share the panel button with Tab.
constexpr std::array kBattleKeys{
    KeyLabel{engine::Key::Digit1, "1"}, KeyLabel{engine::Key::Digit2, "2"},
    KeyLabel{engine::Key::Digit3, "3"}, KeyLabel{engine::Key::Digit4, "4"},
    KeyLabel{engine::Key::Digit5, "5"}, KeyLabel{engine::Key::R, "R"},
    KeyLabel{engine::Key::Q, "Q"},      KeyLabel{engine::Key::E, "E"},
    KeyLabel{engine::Key::Tab, "Tab"},  KeyLabel{engine::Key::P, "P"},
};

// A binding without a label is passed over.
void ShowObject(const engine::Ref<engine::GameObject>& object) {
    if (engine::GameObject* o = object.Get()) o->SetActive(true);
}

}  // namespace

std::string_view BattleKeys::Label(engine::Key key) {
    for (const KeyLabel& k : kBattleKeys) {
        if (k.key == key) return k.words;
    }
    // A key outside the table gives an empty view.
    return {};
}

BattleKeys::BattleKeys(BattleContext& battle) : battle_(battle.shared_from_this()) {}

void BattleKeys::Add(const Binding& binding) {
    bindings_.push_back(binding);
    // ShowLabels runs only once, so a binding added after it must show its own label.
    if (labelsShown_) ShowObject(binding.label);
}

void BattleKeys::Update() {
    if (!labelsShown_ && engine::Input::keyboardUsed() && !engine::App::IsTouchDevice())
        ShowLabels();
    for (const KeyLabel& k : kBattleKeys) {
        // Covered is asked again for each pressed key, so when one press opens a popup, the keys
        // after it in the table are refused in the same frame.
        if (engine::Input::GetKeyDown(k.key) && !Covered()) Press(k.key);
    }
}

bool BattleKeys::Covered() const {
    return battle_->closing() || battle_->services().battlePopups().AnythingOverTheBattle();
}

void BattleKeys::Press(engine::Key key) {
    for (const Binding& binding : bindings_) {
        engine::Button* button = binding.key == key ? binding.button.Get() : nullptr;
        // The first usable button in the order of Add takes the key, and the return keeps it to
        // one button. If a gun slot and a support share 1, the one on the hidden panel fails
        // isActiveAndEnabled and the other is pressed.
        if (button && button->interactable() && button->isActiveAndEnabled()) {
            button->PressWithKey();
            return;
        }
    }
}

void BattleKeys::ShowLabels() {
    labelsShown_ = true;
    for (const Binding& binding : bindings_)
        ShowObject(binding.label);
}

}  // namespace game
