#pragma once
// The zombies that shoot rather than walk into melee: the insects (flying zombies with a muzzle,
// their shot's look and the wing beat they fly with) and the bosses (walk, stop and volley
// clips, a cannon's or a mouth's muzzle, the shell each fires). The rest of a zombie template,
// its body, anchors and gear, is common to every kind.

#include "engine/animation/Rig.h"
#include "engine/core/GameObject.h"
#include "game/battle/zombies/Zombie.h"
#include "game/catalogue/ZombieData.h"

namespace game {
class BattleContext;
}

namespace game::content {

// Adds the flying or boss behaviour the record asks for to a dressed zombie object (`rig` may be
// null); nullptr for a walker's record.
Zombie* AddShooter(engine::GameObject& go, BattleContext& battle, ZombieData& record,
                   const engine::Rig* rig);

}  // namespace game::content
