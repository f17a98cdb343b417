#include "game/content/battle/ShooterTemplates.h"

#include "engine/animation/Animator.h"
#include "game/battle/zombies/BossZombie.h"
#include "game/battle/zombies/FlyingZombie.h"
#include "game/content/battle/BattleArt.h"
#include "game/content/battle/ZombieShotTemplates.h"

namespace game::content {
namespace {

using E = Kinds;

// The insects' shots: the fly spits a green glob, the mosquito a dart.
const char* ShotPictureOf(E::ZOMBIE kind) {
    return kind == E::ZOMBIE::muoi ? "projectiles/bullet_of_zombie_dart"
                                   : "projectiles/bullet_of_zombie";
}

// Where the shots leave: its rest place, the same whether the frame is drawn or not, so a
// battle recorded in a window replays headless shot for shot.
engine::GameObject* Muzzle(engine::GameObject& go, const engine::Rig* rig) {
    return rig ? &RestMountAt(go, *rig, "muzzle", "muzzle") : nullptr;
}

Zombie& AddFlyer(engine::GameObject& go, BattleContext& battle, ZombieData& record,
                 const engine::Rig* rig) {
    auto& flyer = go.AddComponent<FlyingZombie>(battle, record);
    flyer.muzzle = Muzzle(go, rig);
    flyer.shotPicture = SpriteNamed(ShotPictureOf(record.eZombie));
    flyer.shotScale = {1.0f, 1.0f};
    if (auto* animator = go.GetComponent<engine::Animator>()) {
        flyer.flyClip = "fly";
        flyer.shotClip = "attack";
        // After the spit the wings beat on.
        animator->AddTransition(flyer.shotClip, flyer.flyClip, {}, true);
    }
    return flyer;
}

Zombie& AddBoss(engine::GameObject& go, BattleContext& battle, ZombieData& record,
                const engine::Rig* rig) {
    auto& boss = go.AddComponent<BossZombie>(battle, record);
    boss.muzzle = Muzzle(go, rig);
    boss.shellTemplate = BossShellTemplate(record.eZombie);
    if (go.GetComponent<engine::Animator>()) {
        boss.walkClip = "walk";
        boss.idleClip = "idie";
        boss.attackClip = "attack";
    }
    return boss;
}

}  // namespace

Zombie* AddShooter(engine::GameObject& go, BattleContext& battle, ZombieData& record,
                   const engine::Rig* rig) {
    if (record.bIsBoss) return &AddBoss(go, battle, record, rig);
    if (record.bIsFlying) return &AddFlyer(go, battle, record, rig);
    return nullptr;
}

}  // namespace game::content
