/*
 * Puts up the pieces of the defence line, each a picture at its foot with a look component that
 * holds the whole sprite and two damaged ones. Dress does this for all three pieces. The metal and
 * the thorn become templates built on request, while the home is created at once and handed to the
 * battle.
 */
#include "game/content/battle/DefenseTemplates.h"

#include <string>

#include "engine/core/World.h"
#include "game/battle/BattleContext.h"
#include "game/battle/BattleTemplates.h"
#include "game/battle/defense/DefenseLook.h"
#include "game/content/battle/BattleArt.h"
#include "game/content/battle/BattlefieldLayout.h"
#include "game/content/battle/PlayerLayout.h"
#include "game/foundation/EnumNames.h"

namespace game::content {
namespace {

using DEFENSE = Kinds::DEFENSE;

// The piece's picture at its foot, drawn behind the zombies (larger z is farther), with its
// whole and damaged looks.
DefenseLook& Dress(engine::GameObject& go, DEFENSE kind, engine::Vec2 foot, float depth) {
    // The enum's name is also the file name, so renaming a kind means renaming its three sprites.
    std::string stem = "defense/" + std::string(EnumName(kind));
    auto& picture = AddSprite(go, "picture", SpriteNamed(stem), {foot.x, foot.y, depth});
    return go.AddComponent<DefenseLook>(
        &picture, DefenseLook::Looks{picture.sprite(), SpriteNamed(stem + "_damage1"),
                                     SpriteNamed(stem + "_damage2")});
}

}  // namespace

// The depths order the line where pieces overlap: the thorn at 4.0 is nearest, then the metal at
// 4.5, then the home at 5.0.
void AddDefenseTemplates(BattleTemplates& templates) {
    templates.Add("Defenses/metal", "metal", [](engine::GameObject& go, BattleContext&) {
        Dress(go, DEFENSE::metal, kMetalFoot, 4.5f);
    });
    templates.Add("Defenses/thorn", "thorn", [](engine::GameObject& go, BattleContext&) {
        Dress(go, DEFENSE::thorn, kThornFoot, 4.0f);
    });
}

void BuildHome(BattleContext& battle) {
    engine::GameObject& home = engine::CreateGameObject(std::string(EnumName(DEFENSE::home)));
    // The feet are offsets inside the piece: the home's object stays at the origin and its picture
    // moves.
    battle.JoinHome(Dress(home, DEFENSE::home, kHomeFoot, 5.0f));
}

}  // namespace game::content
