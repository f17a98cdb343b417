#pragma once
// The soldier, built from his rig with the body's animation states, and the hand templates of
// the ten guns ("Hands/<gun>"): each gun's own arms and gun picture, its muzzle flash at the
// muzzle, its recoil, and the gun kind's component; with the stun gun's lightning and the
// bazooka's three rocket paths.

namespace game {
class BattleContext;
class BattleTemplates;
class DesignerData;
}  // namespace game

namespace game::content {

void AddSoldierTemplates(BattleTemplates& templates, const DesignerData& data);
// The soldier behind the line; he joins the battle.
void BuildSoldier(BattleContext& battle);

}  // namespace game::content
