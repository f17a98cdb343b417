#include "game/content/battle/DefenseTemplates.h"

#include <string>

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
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
void Dress(engine::GameObject& go, DEFENSE kind, engine::Vec2 foot, float depth) {
    std::string stem = "defense/" + std::string(EnumName(kind));
    auto& picture = AddSprite(go, "picture", SpriteNamed(stem), {foot.x, foot.y, depth});
    auto& look = go.AddComponent<DefenseLook>();
    look.eDefense = kind;
    look.m_SpriteRenderer = &picture;
    look.sprWhole = picture.sprite();
    look.sprDamage1 = SpriteNamed(stem + "_damage1");
    look.sprDamage2 = SpriteNamed(stem + "_damage2");
}

}  // namespace

void RegisterDefenseTemplates() {
    engine::Resources::RegisterPrefab(
        "Defenses/metal",
        {"metal", [](engine::GameObject& go) { Dress(go, DEFENSE::metal, kMetalFoot, 4.5f); }});
    engine::Resources::RegisterPrefab(
        "Defenses/thorn",
        {"thorn", [](engine::GameObject& go) { Dress(go, DEFENSE::thorn, kThornFoot, 4.0f); }});
}

engine::GameObject& BuildHome() {
    engine::GameObject& home = engine::CreateGameObject(std::string(EnumName(DEFENSE::home)));
    Dress(home, DEFENSE::home, kHomeFoot, 5.0f);
    return home;
}

}  // namespace game::content
