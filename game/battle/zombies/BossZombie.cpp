#include "game/battle/zombies/BossZombie.h"

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "game/battle/BattleSounds.h"
#include "game/foundation/EnumNames.h"

namespace game {
namespace {

using E = Kinds;
using SOUND = BattleSounds::SOUND;

// Shells in one volley: the butcher two, the frog king three, the general (and any other) one.
int ShellsOf(E::ZOMBIE kind) {
    switch (kind) {
        case E::ZOMBIE::boss_mug:
            return 2;
        case E::ZOMBIE::boss_frog:
            return 3;
        default:
            return 1;
    }
}

void PlayShotSound(E::ZOMBIE kind) {
    switch (kind) {
        case E::ZOMBIE::boss_frog:
            BattleSounds::PlaySound(SOUND::sfx_boss_shot_stone);
            break;
        case E::ZOMBIE::boss_soldier:
            BattleSounds::PlaySound(SOUND::sfx_boss_shot_fire);
            break;
        case E::ZOMBIE::boss_mug:
            BattleSounds::PlaySound(SOUND::sfx_zom_bullet_explosion);
            break;
        default:
            break;
    }
}

}  // namespace

void BossZombie::Init() {
    vCurrentPos = transform().position();
    vTargetPos = GetTargetPos();
    ebossStatus = Status::walk;
    if (!aniWalk.empty()) PlayClip(aniWalk);
}

void BossZombie::Move() {
    if (ebossStatus != Status::walk) return;
    if (!Frozen() && !aniWalk.empty() && m_animator && !m_animator->IsPlaying(aniWalk)) {
        PlayClip(aniWalk);
    }
    engine::Vec2 at = engine::Vec2::MoveTowards(vCurrentPos.xy(), vTargetPos.xy(),
                                                fSpeedMove * engine::Time::deltaTime());
    if (at == vTargetPos.xy()) {
        vTargetPos = GetTargetPos();
        ebossStatus = Status::idie;
        if (!aniIdie.empty()) PlayClip(aniIdie);
        StartRoutine(IeShot());
    }
    vCurrentPos = {at.x, at.y, at.y};
    transform().SetPosition(vCurrentPos);
}

engine::Vec3 BossZombie::GetTargetPos() const {
    float x = engine::Random::Range(_targetXmin, _targetXmax);
    float y = engine::Random::Range(_targetYmin, _targetYmax);
    return {x, y, 0.0f};
}

engine::Routine BossZombie::IeShot() {
    if (!ALIVE) co_return;
    // After every wait: a freeze that came meanwhile cancels the rest of the stop.
    co_await engine::WaitForSeconds{_waitToAttack};
    if (StopsFrozen()) co_return;
    ebossStatus = Status::attack;
    if (!aniAttack.empty()) PlayClip(aniAttack);
    PlayShotSound(DATA->eZombie);
    co_await engine::WaitForSeconds{_waitToShot};
    if (StopsFrozen()) co_return;
    FireShell();
    for (int shell = 1; shell < ShellsOf(DATA->eZombie); ++shell) {
        co_await engine::WaitForSeconds{_waitToShot2};
        if (StopsFrozen()) co_return;
        FireShell();
    }
    co_await engine::WaitForSeconds{_waitToIdie};
    if (StopsFrozen()) co_return;
    if (!aniIdie.empty()) PlayClip(aniIdie);
    co_await engine::WaitForSeconds{_waitToWalk};
    ebossStatus = Status::walk;
}

bool BossZombie::StopsFrozen() {
    if (!Frozen()) return false;
    ebossStatus = Status::walk;
    return true;
}

void BossZombie::FireShell() {
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(prefabBossBullet);
    if (!prefab) {
        if (!reportedNoShell_) {
            engine::Log::Error("boss ", EnumName(DATA->eZombie), ": no shell template is called \"",
                               prefabBossBullet, "\"");
        }
        reportedNoShell_ = true;
        return;
    }
    const engine::GameObject* muzzle = m_TranOfOriginalBulletPos.Get();
    engine::Vec2 at = muzzle ? muzzle->transform().position().xy() : transform().position().xy();
    engine::Instantiate(*prefab, engine::Vec3(at, 0.0f), 0.0f);
}

}  // namespace game
