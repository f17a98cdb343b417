#pragma once
// The battlefield templates, one per level ("Levels/Level_1" ... "Levels/Level_45"): the level
// driver with its trigger area at the line, the two renderers it dresses with the level
// record's background and frame, the start target in the open, and a few props at the far edge
// of the field that differ from level to level.

namespace game {
class BattleTemplates;
class DesignerData;
}  // namespace game

namespace game::content {

void AddBattlefieldTemplates(BattleTemplates& templates, const DesignerData& data);

}  // namespace game::content
