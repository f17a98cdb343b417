#pragma once
// The key a battle button answers to, written on its top-left corner, hidden until the player
// presses a key (BattleKeys shows it), and the binding that ties the key to the button.

#include "engine/core/Math.h"
#include "engine/input/Key.h"
#include "engine/ui/Button.h"

namespace game {
class BattleKeys;
}  // namespace game

namespace game::content {

// `key` presses `button`; its label sits at `corner` (canvas units from the button's centre).
void BindKey(BattleKeys& keys, engine::Button& button, engine::Key key, engine::Vec2 corner);

}  // namespace game::content
