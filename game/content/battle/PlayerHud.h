#pragma once
// The player's part of the battle's head-up display: the gun slots on the guns panel, the
// four support buttons on the supports panel, the supports that they drive and the marker that
// shows where a support will land.

namespace game {
class BattleContext;
class BattleHud;
}  // namespace game

namespace game::content {

// How many gun slots the guns panel has.
inline constexpr int kGunSlots = 5;

void BuildPlayerHud(BattleContext& battle, BattleHud& hud);

}  // namespace game::content
