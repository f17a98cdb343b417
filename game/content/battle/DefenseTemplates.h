#pragma once
// The pieces of the defence line on the battlefield: the home, which is part of every
// battlefield, and the templates of the metal barricade and the thorn wire ("Defenses/metal",
// "Defenses/thorn") that a line equipped with them puts up. Each shows its damaged looks.

namespace game {
class BattleContext;
class BattleTemplates;
}  // namespace game

namespace game::content {

void AddDefenseTemplates(BattleTemplates& templates);
// The home, standing at the line; it joins the battle.
void BuildHome(BattleContext& battle);

}  // namespace game::content
