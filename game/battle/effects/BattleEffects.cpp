#include "game/battle/effects/BattleEffects.h"

#include "engine/core/World.h"
#include "engine/platform/Random.h"
#include "engine/resources/Resources.h"
#include "game/battle/BattlePools.h"
#include "game/battle/BattleSounds.h"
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

void Shake(LEVEL level) {
    if (CameraShake* camera = CameraShake::Instance.Get()) camera->ShakingCamera(level);
}

}  // namespace

void BattleEffects::OnEnable() {
    EventHub::OnBulletCompleted.Subscribe(this, &BattleEffects::EffectOfBullet);
    EventHub::OnSupportCompleted.Subscribe(this, &BattleEffects::EffectOfSupport);
    EventHub::OnZombieBulletCompleted.Subscribe(this, &BattleEffects::EffectOfZombieBullet);
    EventHub::OnZombieDie.Subscribe(this, &BattleEffects::HandleZombieDie);
}

void BattleEffects::OnDisable() {
    EventHub::OnBulletCompleted.Unsubscribe(this, &BattleEffects::EffectOfBullet);
    EventHub::OnSupportCompleted.Unsubscribe(this, &BattleEffects::EffectOfSupport);
    EventHub::OnZombieBulletCompleted.Unsubscribe(this, &BattleEffects::EffectOfZombieBullet);
    EventHub::OnZombieDie.Unsubscribe(this, &BattleEffects::HandleZombieDie);
}

void BattleEffects::EffectOfBullet(E::WEAPON _weapon, engine::Vec2 _pos, float /*_range*/,
                                   int /*_damage*/) {
    switch (_weapon) {
        case E::WEAPON::shotgun:
        case E::WEAPON::shotgun2barrel:
            for (int i = 0; i < kShotgunSparks; ++i) {
                _effectOfBullet =
                    Show(POOL::exploison_bullet, _pos + engine::Random::insideUnitCircle());
            }
            break;
        case E::WEAPON::firegun:
            break;
        case E::WEAPON::bazoka:
            Shake(LEVEL::level_1);
            BattleSounds::PlaySound(SOUND::sfx_explosion_grenade);
            _effectOfBullet = Show(POOL::main_exploison, _pos);
            break;
        default:
            _effectOfBullet = Show(POOL::exploison_bullet, _pos);
            break;
    }
}

void BattleEffects::EffectOfSupport(E::SUPPORT _support, engine::Vec2 _pos) {
    switch (_support) {
        case E::SUPPORT::grenade:
            BattleSounds::PlaySound(SOUND::sfx_explosion_grenade);
            Shake(LEVEL::level_3);
            break;
        case E::SUPPORT::freeze:
            _effectOfFreeze = Show(POOL::freeze_range, _pos);
            BattleSounds::PlaySound(SOUND::sfx_break);
            BattleSounds::PlaySound(SOUND::sfx_explosion_freeze);
            Shake(LEVEL::level_1);
            break;
        case E::SUPPORT::poison:
            BattleSounds::PlaySound(SOUND::sfx_break);
            Shake(LEVEL::level_1);
            break;
        case E::SUPPORT::big_bomb:
            BattleSounds::PlaySound(SOUND::sfx_explosion_bigbomb);
            Shake(LEVEL::level_6);
            if (BattlePools* pools = BattlePools::Instance.Get()) {
                if (const engine::Prefab* flash =
                        engine::Resources::LoadPrefab(pools->prefabFlashOfBigBomb)) {
                    engine::Instantiate(*flash);
                }
            }
            break;
    }
    _effectOfSupport = Show(POOL::main_exploison, _pos);
}

void BattleEffects::EffectOfZombieBullet(E::ZOMBIE _zombie, engine::Vec2 _pos) {
    switch (_zombie) {
        case E::ZOMBIE::boss_mug:
        case E::ZOMBIE::boss_soldier:
        case E::ZOMBIE::boss_frog:
            BattleSounds::PlaySound(SOUND::sfx_explosion_grenade);
            _effectOfBullet = Show(POOL::main_exploison, _pos);
            break;
        default:
            if (_zombie == E::ZOMBIE::ruoi)
                BattleSounds::PlaySound(SOUND::sfx_zom_bullet_explosion);
            _effectOfBullet = Show(POOL::exploison_bullet, _pos);
            break;
    }
}

void BattleEffects::HandleZombieDie(Zombie& _zombie) {
    if (!_zombie.DATA || _zombie.DATA->bIsBoss) return;
    engine::GameObject* body = FreeBody(_zombie);
    if (!body) return;
    if (auto* fallen = body->GetComponent<FallenZombie>()) fallen->Fall(_zombie);
    body->SetActive(true);
}

engine::GameObject* BattleEffects::Show(POOL kind, engine::Vec2 at) {
    engine::GameObject* effect = BattlePools::Take(kind);
    if (!effect) return nullptr;
    effect->transform().SetPosition(engine::Vec3(at, 0.0f));
    effect->SetActive(true);
    return effect;
}

engine::GameObject* BattleEffects::FreeBody(const Zombie& zombie) {
    Bodies* bodies = nullptr;
    for (Bodies& kind : bodies_) {
        if (kind.kind == zombie.DATA->eZombie) bodies = &kind;
    }
    if (!bodies) {
        bodies = &bodies_.emplace_back();
        bodies->kind = zombie.DATA->eZombie;
        bodies->path = FallenTemplate(zombie.DATA->objPrefab);
    }
    if (!engine::Resources::LoadPrefab(bodies->path)) return nullptr;
    for (const auto& body : bodies->list) {
        if (body && !body->activeSelf()) return body.Get();
    }
    engine::GameObject* made = MakeParkedCopy(bodies->path);
    if (made) bodies->list.emplace_back(made);
    return made;
}

}  // namespace game
