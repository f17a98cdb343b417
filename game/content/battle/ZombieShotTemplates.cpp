#include "game/content/battle/ZombieShotTemplates.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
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

std::string PoolPath(POOL kind) {
    return "Shots/" + std::string(EnumName(kind));
}

void Register(std::string path, std::function<void(GameObject&)> build) {
    std::string name = path.substr(path.rfind('/') + 1);
    engine::Resources::RegisterPrefab(std::move(path), {std::move(name), std::move(build)});
}

engine::SpriteRenderer& Picture(GameObject& go, std::string_view sprite) {
    auto& renderer = go.AddComponent<engine::SpriteRenderer>(SpriteNamed(sprite));
    renderer.SetSortingOrder(kShotOrder);
    return renderer;
}

}  // namespace

void RegisterZombieShotTemplates() {
    // The insect's shot takes the look of whoever fires it.
    Register(PoolPath(POOL::bullet_of_zombie), [](GameObject& go) {
        auto& shot = go.AddComponent<ZombieShot>();
        shot.m_SpriteRenderer = &Picture(go, "projectiles/bullet_of_zombie");
        shot.fSpeed = kInsectShotSpeed;
    });
    Register(PoolPath(POOL::bullet_bezier_of_zombie), [](GameObject& go) {
        Picture(go, "projectiles/bullet_bezier_of_zombie");
        go.AddComponent<LobbedZombieShot>().fDamage = kLobbedShellDamage;
    });
    Register(BossShellTemplate(E::ZOMBIE::boss_mug), [](GameObject& go) {
        Picture(go, "projectiles/bullet_boss_mug");
        go.AddComponent<LobbedZombieShot>().SetUp(E::ZOMBIE::boss_mug, kButcherShellDamage);
    });
    Register(BossShellTemplate(E::ZOMBIE::boss_soldier), [](GameObject& go) {
        Picture(go, "projectiles/bullet_boss_soldier");
        auto& shell = go.AddComponent<SoldierBossShot>();
        shell.fSpeed = kGeneralShellSpeed;
        shell.iDamage = kGeneralShellDamage;
    });
    Register(BossShellTemplate(E::ZOMBIE::boss_frog), [](GameObject& go) {
        Picture(go, "projectiles/bullet_boss_frog");
        go.AddComponent<FrogBossShot>().iDamage = kFrogStoneDamage;
    });
}

void FillZombieShotPools(BattlePools& pools) {
    const std::pair<POOL, int> sizes[] = {
        {POOL::bullet_of_zombie, 12},
        {POOL::bullet_bezier_of_zombie, 2},
    };
    for (const auto& [kind, size] : sizes)
        pools.AddPool(kind, PoolPath(kind), size);
}

std::string BossShellTemplate(E::ZOMBIE boss) {
    return "Shots/" + std::string(EnumName(boss)) + "_shell";
}

}  // namespace game::content
