#pragma once
// The battle's head-up display on the 1920 x 1080 canvas, and the controller that drives it.
// The three buttons (pause, reload, panel switch) sit in the soldier's own strip at the left
// edge, where a touch never fires the gun; along the top run the wave counter, the line's
// hit-point bar, the wave progress bar and (with a boss) the boss bar; at the bottom the guns
// panel or the supports panel, with the magazine gauge beside it.

#include "engine/core/GameObject.h"
#include "game/battle/BattleController.h"

namespace game::content {

// Builds the canvas and the controller's object, and hands the controller its widgets.
BattleController& BuildBattleHud();

}  // namespace game::content
