#pragma once
// The pieces of the defence line on the battlefield: the home, which is part of every
// battlefield, and the templates of the metal barricade and the thorn wire ("Defenses/metal",
// "Defenses/thorn") that a line equipped with them puts up. Each shows its damaged looks.

#include "engine/core/GameObject.h"

namespace game::content {

void RegisterDefenseTemplates();
// The home, standing at the line.
engine::GameObject& BuildHome();

}  // namespace game::content
