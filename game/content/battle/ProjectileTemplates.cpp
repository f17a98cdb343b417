#include "game/content/battle/ProjectileTemplates.h"

#include <string>
#include <utility>

#include "game/battle/BattleTemplates.h"
#include "game/battle/defense/ThrownSupport.h"
#include "game/battle/effects/Flipbook.h"
#include "game/battle/player/Bullet.h"
#include "game/battle/player/FlameShot.h"
#include "game/battle/player/Rocket.h"
#include "game/content/battle/BattleArt.h"
#include "game/content/battle/PlayerLayout.h"
#include "game/foundation/EnumNames.h"

namespace game::content {
namespace {

using POOL = Kinds::POOLING_OBJECT;
using SUPPORT = Kinds::SUPPORT;
using engine::GameObject;

// Flight speeds, in world units per second (bullets) or arcs per second (supports).
constexpr float kBulletSpeed = 32.0f;
constexpr float kPelletSpeed = 26.0f;
constexpr float kFlameSpeed = 15.0f;
// Counted in arcs per second, 1.25 means a flight of 1 / 1.25 = 0.8 s, and the bomb's 1.6 one of
// 0.625 s.
constexpr float kThrowSpeed = 1.25f;
constexpr float kBombSpeed = 1.6f;

std::string PoolPath(POOL kind) {
    return "Projectiles/" + std::string(EnumName(kind));
}

void Add(BattleTemplates& templates, POOL kind, BattleTemplates::Recipe recipe) {
    templates.Add(PoolPath(kind), std::string(EnumName(kind)), std::move(recipe));
}

engine::SpriteRenderer& Picture(GameObject& go, const char* sprite) {
    auto& renderer = go.AddComponent<engine::SpriteRenderer>(SpriteNamed(sprite));
    // Order 55 draws projectiles over the soldier's 52 and under the explosions, which start at
    // 60.
    renderer.SetSortingOrder(kProjectileOrder);
    return renderer;
}

void Straight(GameObject& go, const char* sprite, float speed) {
    go.AddComponent<Bullet>(&Picture(go, sprite), speed);
}

void Thrown(GameObject& go, SUPPORT support, const char* sprite, float speed) {
    Picture(go, sprite);
    go.AddComponent<ThrownSupport>(support, speed);
}

}  // namespace

void AddProjectileTemplates(BattleTemplates& templates) {
    Add(templates, POOL::bullet,
        [](GameObject& go, BattleContext&) { Straight(go, "projectiles/bullet", kBulletSpeed); });
    Add(templates, POOL::bullet_of_shotgun, [](GameObject& go, BattleContext&) {
        Straight(go, "projectiles/bullet_of_shotgun", kPelletSpeed);
    });
    Add(templates, POOL::bullet_fire, [](GameObject& go, BattleContext& battle) {
        Straight(go, "projectiles/bullet_fire_0", kFlameSpeed);
        go.AddComponent<Flipbook>(FramesOf("projectiles/bullet_fire", 4), 16.0f, true);
        go.AddComponent<FlameShot>(battle);
    });
    Add(templates, POOL::bullet_of_bazoka, [](GameObject& go, BattleContext& battle) {
        Picture(go, "projectiles/bullet_of_bazoka");
        go.AddComponent<Rocket>(battle);
    });
    Add(templates, POOL::support_grenade, [](GameObject& go, BattleContext&) {
        Thrown(go, SUPPORT::grenade, "projectiles/support_grenade", kThrowSpeed);
    });
    Add(templates, POOL::support_freeze, [](GameObject& go, BattleContext&) {
        Thrown(go, SUPPORT::freeze, "projectiles/support_freeze", kThrowSpeed);
    });
    Add(templates, POOL::support_poison, [](GameObject& go, BattleContext&) {
        Thrown(go, SUPPORT::poison, "projectiles/support_poison", kThrowSpeed);
    });
    Add(templates, POOL::support_bigbom, [](GameObject& go, BattleContext&) {
        Thrown(go, SUPPORT::big_bomb, "projectiles/support_bigbom", kBombSpeed);
    });
}

void FillProjectilePools(BattlePools& pools) {
    const std::pair<POOL, int> sizes[] = {
        {POOL::bullet, 24},          {POOL::bullet_of_shotgun, 8}, {POOL::bullet_fire, 16},
        {POOL::bullet_of_bazoka, 4}, {POOL::support_grenade, 2},   {POOL::support_freeze, 2},
        {POOL::support_poison, 2},   {POOL::support_bigbom, 2},
    };
    for (const auto& [kind, size] : sizes)
        pools.AddPool(kind, PoolPath(kind), size);
}

}  // namespace game::content
