#pragma once
// The battle's head-up display on the 1920 x 1080 canvas, with the object that carries the
// battle's rules and the display itself. The three buttons (pause, reload, panel switch) sit in
// the soldier's own strip at the left edge, where a touch never fires the gun; along the top run
// the wave counter, the line's hit-point bar, the wave progress bar and (with a boss) the boss
// bar; at the bottom the guns panel or the supports panel, with the magazine gauge beside it.

namespace game {
class BattleContext;
class BattleHud;
}  // namespace game

namespace game::content {

// Builds the canvas and the rules' object, and the display with what it shows; both join the
// battle.
BattleHud& BuildBattleHud(BattleContext& battle);

}  // namespace game::content
