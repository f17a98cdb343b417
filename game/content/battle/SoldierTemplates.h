#pragma once
// The soldier, built from his rig with the body's animation states, and the hand templates of
// the ten guns ("Hands/<gun>"): each gun's own arms and gun picture, its muzzle flash at the
// muzzle, its recoil, and the gun kind's component; with the stun gun's lightning and the
// bazooka's three rocket paths.

#include "engine/core/GameObject.h"

namespace game {
class DesignerData;
class Soldier;
}  // namespace game

namespace game::content {

void RegisterSoldierTemplates(const DesignerData& data);
// The soldier behind the line.
Soldier& BuildSoldier();

}  // namespace game::content
