/*
 * Moves a boss between random points and fires a volley at each stop. Move acts in the walk stage;
 * on arrival it changes the stage and starts the Volley routine, which sets the stage back to walk
 * when it ends or is cut short. stage_ is thus what keeps walking and shooting apart, and a speed
 * of zero is what both read as frozen.
 */
#include "game/battle/zombies/BossZombie.h"

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/time/Time.h"
#include "game/battle/BattleContext.h"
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

void PlayShotSound(BattleSounds& sounds, E::ZOMBIE kind) {
    switch (kind) {
        case E::ZOMBIE::boss_frog:
            sounds.Play(SOUND::sfx_boss_shot_stone);
            break;
        case E::ZOMBIE::boss_soldier:
            sounds.Play(SOUND::sfx_boss_shot_fire);
            break;
        case E::ZOMBIE::boss_mug:
            sounds.Play(SOUND::sfx_zom_bullet_explosion);
            break;
        default:
            break;
    }
}

}  // namespace

void BossZombie::OnReleased() {
    SetPosition(transform().position());
    // Replaces the target on the line that Zombie::Release has just set, so the boss roams its
    // area instead.
    SetTarget(PickWalkPoint());
    stage_ = Status::walk;
    if (!walkClip.empty()) PlayClip(walkClip);
}

void BossZombie::Move() {
    if (stage_ != Status::walk) return;
    // A cancelled stop changes the stage but not the clip, so the walk clip is brought back here
    // once the boss has thawed.
    if (!Frozen() && !walkClip.empty() && animator && !animator->IsPlaying(walkClip)) {
        PlayClip(walkClip);
    }
    engine::Vec2 at = engine::Vec2::MoveTowards(position().xy(), target().xy(),
                                                speed() * engine::Time::deltaTime());
    if (at == target().xy()) {
        // The next point is drawn at arrival but not approached until the stop is over.
        SetTarget(PickWalkPoint());
        // Leaving the walk stage makes Move return early, so one arrival starts one volley.
        stage_ = Status::idie;
        if (!idleClip.empty()) PlayClip(idleClip);
        StartRoutine(Volley());
    }
    SetPosition({at.x, at.y, at.y});
    transform().SetPosition(position());
}

engine::Vec3 BossZombie::PickWalkPoint() const {
    float x = engine::Random::Range(area.xMin, area.xMax);
    float y = engine::Random::Range(area.yMin, area.yMax);
    return {x, y, 0.0f};
}

// With the default waits a boss_frog stop lasts 2.0 + 0.3 + 0.1 + 0.1 + 0.5 + 2.0 = 5.0 seconds.
engine::Routine BossZombie::Volley() {
    // Later waits need no such check, because Zombie::Die stops the routines.
    if (!alive()) co_return;
    // After every wait: a freeze that came meanwhile cancels the rest of the stop.
    co_await engine::WaitForSeconds{stop.beforeAiming};
    if (StopsFrozen()) co_return;
    stage_ = Status::attack;
    if (!attackClip.empty()) PlayClip(attackClip);
    PlayShotSound(battle().sounds(), record().eZombie);
    co_await engine::WaitForSeconds{stop.beforeFirstShell};
    if (StopsFrozen()) co_return;
    FireShell();
    // Counts from 1 because the first shell is already fired: three shells mean two rounds of this
    // loop.
    for (int shell = 1; shell < ShellsOf(record().eZombie); ++shell) {
        co_await engine::WaitForSeconds{stop.betweenShells};
        if (StopsFrozen()) co_return;
        FireShell();
    }
    co_await engine::WaitForSeconds{stop.afterVolley};
    if (StopsFrozen()) co_return;
    if (!idleClip.empty()) PlayClip(idleClip);
    co_await engine::WaitForSeconds{stop.beforeWalking};
    // No freeze check is needed after the last wait, since both outcomes lead back to walk.
    stage_ = Status::walk;
}

bool BossZombie::StopsFrozen() {
    if (!Frozen()) return false;
    // The check also changes the stage, so a caller that gets true has to leave the routine at
    // once.
    stage_ = Status::walk;
    return true;
}

void BossZombie::FireShell() {
    const engine::GameObject* from = muzzle.Get();
    engine::Vec2 at = from ? from->transform().position().xy() : transform().position().xy();
    if (battle().TryInstantiate(shellTemplate, engine::Vec3(at, 0.0f))) return;
    // Reported once per boss, as every later shell would fail with the same message.
    if (!reportedNoShell_) {
        engine::Log::Error("boss ", EnumName(record().eZombie), ": no shell template is called \"",
                           shellTemplate, "\"");
    }
    reportedNoShell_ = true;
}

}  // namespace game
