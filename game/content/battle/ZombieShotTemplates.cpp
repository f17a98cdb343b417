/*
 * Registers a builder for each zombie projectile under a "Shots/" path, and sizes the pools that
 * hand out the two common ones. A builder puts a sprite on the object first, then the component
 * that flies it. Both halves take the path from the same helper, so a pool names the very template
 * registered for its kind. Boss shells are keyed by the boss's kind instead and get no pool here.
 */
#include "game/content/battle/ZombieShotTemplates.h"

#include <string>
#include <utility>

#include "game/battle/BattleTemplates.h"
#include "game/battle/zombies/shots/FrogBossShot.h"
#include "game/battle/zombies/shots/LobbedZombieShot.h"
#include "game/battle/zombies/shots/SoldierBossShot.h"
#include "game/battle/zombies/shots/ZombieShot.h"
#include "game/content/battle/BattleArt.h"
#include "game/foundation/EnumNames.h"

namespace game::content {
namespace {

using E = Kinds;
using POOL = E::POOLING_OBJECT;
using engine::GameObject;

// Over the zombies, under the explosions they end in.
constexpr int kShotOrder = 56;

// How fast the straight shots fly (world units per second) and what each shell deals.
constexpr float kInsectShotSpeed = 6.0f;
constexpr float kGeneralShellSpeed = 7.0f;
constexpr int kGeneralShellDamage = 35;    // one a volley
constexpr int kFrogStoneDamage = 15;       // three a volley
constexpr float kButcherShellDamage = 12;  // two a volley
constexpr float kLobbedShellDamage = 10;

// bullet_of_zombie gives "Shots/bullet_of_zombie". A value outside the enumeration has an empty
// name and would give just "Shots/".
std::string PoolPath(POOL kind) {
    return "Shots/" + std::string(EnumName(kind));
}

// Returns the renderer because the insect's shot needs a pointer to it; the other builders ignore
// the result.
engine::SpriteRenderer& Picture(GameObject& go, std::string_view sprite) {
    auto& renderer = go.AddComponent<engine::SpriteRenderer>(SpriteNamed(sprite));
    renderer.SetSortingOrder(kShotOrder);
    return renderer;
}

}  // namespace

void AddZombieShotTemplates(BattleTemplates& templates) {
    // The insect's shot takes the look of whoever fires it.
    templates.Add(PoolPath(POOL::bullet_of_zombie), "bullet_of_zombie",
                  [](GameObject& go, BattleContext&) {
                      go.AddComponent<ZombieShot>(&Picture(go, "projectiles/bullet_of_zombie"),
                                                  kInsectShotSpeed);
                  });
    templates.Add(PoolPath(POOL::bullet_bezier_of_zombie), "bullet_bezier_of_zombie",
                  [](GameObject& go, BattleContext& battle) {
                      Picture(go, "projectiles/bullet_bezier_of_zombie");
                      // The lambda captures nothing: the battle arrives as an argument when the
                      // object is built, so the templates hold no reference to one.
                      go.AddComponent<LobbedZombieShot>(battle, kLobbedShellDamage);
                  });
    // The path follows the enumerator's spelling, while the second name is a literal that must be
    // changed by hand.
    templates.Add(BossShellTemplate(E::ZOMBIE::boss_mug), "boss_mug_shell",
                  [](GameObject& go, BattleContext& battle) {
                      Picture(go, "projectiles/bullet_boss_mug");
                      go.AddComponent<LobbedZombieShot>(battle, kButcherShellDamage);
                  });
    templates.Add(BossShellTemplate(E::ZOMBIE::boss_soldier), "boss_soldier_shell",
                  [](GameObject& go, BattleContext& battle) {
                      Picture(go, "projectiles/bullet_boss_soldier");
                      go.AddComponent<SoldierBossShot>(battle, kGeneralShellSpeed,
                                                       kGeneralShellDamage);
                  });
    templates.Add(BossShellTemplate(E::ZOMBIE::boss_frog), "boss_frog_shell",
                  [](GameObject& go, BattleContext& battle) {
                      Picture(go, "projectiles/bullet_boss_frog");
                      go.AddComponent<FrogBossShot>(battle, kFrogStoneDamage);
                  });
}

void FillZombieShotPools(BattlePools& pools) {
    // Keys are pooling kinds, so a kind added here also needs a template registered under its
    // PoolPath.
    const std::pair<POOL, int> sizes[] = {
        {POOL::bullet_of_zombie, 12},
        {POOL::bullet_bezier_of_zombie, 2},
    };
    for (const auto& [kind, size] : sizes)
        pools.AddPool(kind, PoolPath(kind), size);
}

// boss_mug gives "Shots/boss_mug_shell". Any zombie kind is accepted, but only the three bosses
// have a template registered above.
std::string BossShellTemplate(E::ZOMBIE boss) {
    return "Shots/" + std::string(EnumName(boss)) + "_shell";
}

}  // namespace game::content
