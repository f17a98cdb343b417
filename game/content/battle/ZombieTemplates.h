#pragma once
// The zombie templates: one per kind of the zombie records ("Zombies/zombie_1" ...), the
// kind's rig with its walk, attack and death clips, its gear mounts, hit-point bar, ice and
// fire anchors and the body that touches the line's trigger area; and beside each the body a
// walker leaves when it dies ("Zombies/zombie_1/fallen").
// Walkers go into melee at the line; the insects and the bosses shoot at it instead.

namespace game {
class BattleTemplates;
class DesignerData;
}  // namespace game

namespace game::content {

void AddZombieTemplates(BattleTemplates& templates, const DesignerData& data);

}  // namespace game::content
