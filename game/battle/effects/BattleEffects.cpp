/*
 * Answers the battle's landings and deaths with pictures, sounds and camera shakes. While enabled,
 * the component listens on EventHub; the landing handlers choose by gun, support or shooter, and
 * their pooled pictures go through Show, which takes an object, places it and activates it. A
 * death takes another road: FreeBody finds or makes a body for the zombie's kind, and FallenZombie
 * dresses and times it. Once faded, a body is inactive and serves the next death, so the lists in
 * bodies_ grow only when every body of a kind is still lying.
 */
#include "game/battle/effects/BattleEffects.h"

#include "engine/platform/Random.h"
#include "game/battle/BattleContext.h"
#include "game/battle/BattlePools.h"
#include "game/battle/effects/CameraShake.h"
#include "game/battle/effects/FallenZombie.h"
#include "game/battle/zombies/Zombie.h"
#include "game/foundation/EventHub.h"

namespace game {
namespace {

using E = Kinds;
using POOL = E::POOLING_OBJECT;
using LEVEL = CameraShake::LEVEL;
using SOUND = BattleSounds::SOUND;

}  // namespace

// The battle must already be held by a shared_ptr, or shared_from_this throws; the copy kept here
// then keeps the battle alive as long as the effects.
BattleEffects::BattleEffects(BattleContext& battle) : battle_(battle.shared_from_this()) {}

void BattleEffects::OnEnable() {
    EventHub::OnBulletCompleted.Subscribe(this, &BattleEffects::HandleShotLanded);
    EventHub::OnSupportCompleted.Subscribe(this, &BattleEffects::HandleSupportLanded);
    EventHub::OnZombieBulletCompleted.Subscribe(this, &BattleEffects::HandleZombieShotLanded);
    EventHub::OnZombieDie.Subscribe(this, &BattleEffects::HandleZombieDie);
}

// Undoes OnEnable pair for pair: a handler subscribed there must also be removed here, or it would
// go on being called while disabled and be added twice on the next enabling.
void BattleEffects::OnDisable() {
    EventHub::OnBulletCompleted.Unsubscribe(this, &BattleEffects::HandleShotLanded);
    EventHub::OnSupportCompleted.Unsubscribe(this, &BattleEffects::HandleSupportLanded);
    EventHub::OnZombieBulletCompleted.Unsubscribe(this, &BattleEffects::HandleZombieShotLanded);
    EventHub::OnZombieDie.Unsubscribe(this, &BattleEffects::HandleZombieDie);
}

void BattleEffects::HandleShotLanded(E::WEAPON gun, engine::Vec2 at, float /*range*/,
                                     int /*damage*/) {
    switch (gun) {
        case E::WEAPON::shotgun:
        case E::WEAPON::shotgun2barrel:
            // Every spark's place is drawn, so that the dice fall the same either way.
            for (int i = 0; i < kShotgunSparks; ++i) {
                const engine::Vec2 spark = at + engine::Random::insideUnitCircle();
                if (i == 0 || !battle_->reducedMotion()) Show(POOL::exploison_bullet, spark);
            }
            break;
        // Without its own case the firegun would fall into the default and throw a spark at each
        // landing.
        case E::WEAPON::firegun:
            break;
        case E::WEAPON::bazoka:
            battle_->camera().Shake(LEVEL::level_1);
            battle_->sounds().Play(SOUND::sfx_explosion_grenade);
            ShowExplosion(at);
            break;
        default:
            Show(POOL::exploison_bullet, at);
            break;
    }
}

// The switch adds only what is special to a support. The explosion picture after it is common to
// all four, so grenade and poison need no picture of their own.
void BattleEffects::HandleSupportLanded(E::SUPPORT support, engine::Vec2 at) {
    BattleSounds& sounds = battle_->sounds();
    CameraShake& camera = battle_->camera();
    switch (support) {
        case E::SUPPORT::grenade:
            sounds.Play(SOUND::sfx_explosion_grenade);
            camera.Shake(LEVEL::level_3);
            break;
        case E::SUPPORT::freeze:
            Show(POOL::freeze_range, at);
            sounds.Play(SOUND::sfx_break);
            sounds.Play(SOUND::sfx_explosion_freeze);
            camera.Shake(LEVEL::level_1);
            break;
        case E::SUPPORT::poison:
            sounds.Play(SOUND::sfx_break);
            camera.Shake(LEVEL::level_1);
            break;
        case E::SUPPORT::big_bomb:
            sounds.Play(SOUND::sfx_explosion_bigbomb);
            camera.Shake(LEVEL::level_6);
            // Only the flash is held back here. The shake is asked for regardless, because
            // CameraShake itself keeps the camera still under reduced motion.
            if (!battle_->reducedMotion())
                battle_->Instantiate(battle_->pools().copied.bigBombFlash);
            break;
    }
    ShowExplosion(at);
}

void BattleEffects::HandleZombieShotLanded(E::ZOMBIE shooter, engine::Vec2 at) {
    switch (shooter) {
        case E::ZOMBIE::boss_mug:
        case E::ZOMBIE::boss_soldier:
        case E::ZOMBIE::boss_frog:
            battle_->sounds().Play(SOUND::sfx_explosion_grenade);
            ShowExplosion(at);
            break;
        default:
            // The spark is shared by all the lesser shooters, but only this kind's shot is heard.
            if (shooter == E::ZOMBIE::ruoi) battle_->sounds().Play(SOUND::sfx_zom_bullet_explosion);
            Show(POOL::exploison_bullet, at);
            break;
    }
}

void BattleEffects::HandleZombieDie(Zombie& zombie) {
    if (zombie.record().bIsBoss) return;
    engine::GameObject* body = FreeBody(zombie);
    if (!body) return;
    // The body is placed and dressed while still hidden, so a reused one never shows its last
    // place or gear.
    if (auto* fallen = body->GetComponent<FallenZombie>()) fallen->Fall(zombie);
    body->SetActive(true);
}

void BattleEffects::ShowExplosion(engine::Vec2 at) {
    Show(battle_->reducedMotion() ? POOL::main_exploison_small : POOL::main_exploison, at);
}

void BattleEffects::Show(POOL kind, engine::Vec2 at) {
    engine::GameObject* effect = battle_->pools().Take(kind);
    // With nothing to take from the pool the picture is dropped, while the sound and shake of the
    // landing go ahead.
    if (!effect) return;
    effect->transform().SetPosition(engine::Vec3(at, 0.0f));
    effect->SetActive(true);
}

engine::GameObject* BattleEffects::FreeBody(const Zombie& zombie) {
    Bodies* bodies = nullptr;
    for (Bodies& kind : bodies_) {
        if (kind.kind == zombie.record().eZombie) bodies = &kind;
    }
    if (!bodies) {
        // The pointer is taken after the vector has grown; one taken earlier could dangle, since
        // growth may move the entries.
        bodies = &bodies_.emplace_back();
        bodies->kind = zombie.record().eZombie;
        bodies->path = FallenTemplate(zombie.record().objPrefab);
    }
    // A kind without a body template leaves nothing behind. Its entry stays in bodies_, so the
    // path is built once per kind.
    if (!battle_->HasTemplate(bodies->path)) return nullptr;
    for (const auto& body : bodies->list) {
        // Inactive means faded. If three of a kind die together, three bodies are made; a fourth
        // death after the first has faded takes that one again.
        if (body && !body->activeSelf()) return body.Get();
    }
    engine::GameObject* made = battle_->pools().MakeParkedCopy(bodies->path);
    if (made) bodies->list.emplace_back(made);
    return made;
}

}  // namespace game
