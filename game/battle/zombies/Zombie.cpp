#include "game/battle/zombies/Zombie.h"

#include "engine/core/World.h"
#include "engine/platform/Random.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattlePools.h"
#include "game/battle/BattleSounds.h"
#include "game/catalogue/ArmoryCatalogue.h"
#include "game/foundation/EventHub.h"

namespace game {
namespace {

using E = Kinds;
using GAME_STATUS = BattleController::GAME_STATUS;

constexpr int kOverlayRoom = 8;  // waits of each overlay a zombie keeps room for

bool BattleIsPlaying() {
    BattleController* controller = BattleController::Instance.Get();
    return controller && controller->eGameStatus == GAME_STATUS::playing;
}

// Shows a pooled effect on an anchor of the zombie, following it, at `worldScale`.
engine::GameObject* AttachEffect(E::POOLING_OBJECT kind, engine::Transform& anchor,
                                 engine::Vec2 worldScale) {
    engine::GameObject* effect = BattlePools::Take(kind);
    if (!effect) return nullptr;
    effect->transform().SetParent(&anchor, false);
    effect->transform().SetLocalPosition({});
    engine::Vec2 parentScale = anchor.lossyScale();
    effect->transform().SetLocalScale({worldScale.x / parentScale.x, worldScale.y / parentScale.y});
    effect->SetActive(true);
    return effect;
}

// Takes a pooled effect off the zombie again and hides it (which gives it back to its pool).
void DetachEffect(engine::Ref<engine::GameObject>& effect) {
    if (engine::GameObject* object = effect.Get()) {
        object->transform().SetParent(nullptr, true);
        object->SetActive(false);
    }
}

void CopyTemplate(const std::string& path, engine::Vec2 at) {
    if (path.empty()) return;
    if (const engine::Prefab* prefab = engine::Resources::LoadPrefab(path)) {
        engine::Instantiate(*prefab, engine::Vec3(at, 0.0f), 0.0f);
    }
}

}  // namespace

void Zombie::Awake() {
    _gameobject = &gameObject();
    ITEM_SYSTEM = ZombieGear(this);
    moveBacks_.reserve(kOverlayRoom);
    poisonings_.reserve(kOverlayRoom);
}

void Zombie::OnEnable() {
    EventHub::OnBulletCompleted.Subscribe(this, &Zombie::HitBullet);
    EventHub::OnSupportCompleted.Subscribe(this, &Zombie::EffectFromSupport);
}

void Zombie::OnDisable() {
    EventHub::OnBulletCompleted.Unsubscribe(this, &Zombie::HitBullet);
    EventHub::OnSupportCompleted.Unsubscribe(this, &Zombie::EffectFromSupport);
    CancelInvoke("Attack");
    StopAllRoutines();
    StopOverlays();
    RemoveFireOfFiregun();
}

void Zombie::Update() {
    if (ALIVE && eStatus == ZOMBIE_STATUS::moving) Move();
    RunOverlays();
}

void Zombie::Init(engine::Vec2 _startingPos, bool _specialStatus) {
    if (engine::Random::Range(0, 100) <= 49) BattleSounds::ZombieGruzz();
    EventHub::PostZombieBorn(*this);
    ALIVE = true;
    SPECIAL_STATUS = _specialStatus;
    bMoveBack = false;
    fSpeedMove = DATA->GetSpeed() * engine::Random::Range(0.5f, 1.5f);
    fReloadAttackTime = DATA->fReloadAttackTime;
    transform().SetPosition({_startingPos.x, _startingPos.y, 0.0f});
    transform().SetLocalScale({1.0f, 1.0f});
    size_ = 1.0f;
    SetAnimationSpeed(1.0f);
    vCurrentPos = {_startingPos.x, _startingPos.y, 0.0f};
    vTargetPos = {kTargetX, _startingPos.y, 0.0f};
    if (!DATA->bIsBoss && SPECIAL_STATUS) {
        transform().SetLocalScale({1.5f, 1.5f});
        size_ = 1.5f;
        SetAnimationSpeed(2.5f);
        fSpeedMove = DATA->GetSpeed() * (DATA->bIsFlying ? 2.5f : 4.0f);
    }
    Init();
    SetStatus(ZOMBIE_STATUS::moving);
}

void Zombie::SetStatus(ZOMBIE_STATUS _status) {
    if (!ALIVE) return;
    eStatus = _status;
    switch (_status) {
        case ZOMBIE_STATUS::moving:
            AnimatorPlay(ZOMBIE_STATUS::moving);
            break;
        case ZOMBIE_STATUS::attack:
            CancelInvoke("Attack");
            InvokeRepeating("Attack", DATA->fReloadAttackTime, DATA->fReloadAttackTime,
                            [this] { Attack(); });
            AnimatorPlay(ZOMBIE_STATUS::attack);
            break;
        case ZOMBIE_STATUS::die:
            Die();
            break;
    }
}

void Zombie::Die() {
    ALIVE = false;
    StopAllRoutines();
    CancelInvoke();
    StopOverlays();
    AnimatorPlay(ZOMBIE_STATUS::die);
    if (!DATA->bIsFlying) {
        if (engine::GameObject* blood = BattlePools::Take(E::POOLING_OBJECT::blood_of_zombie)) {
            _effBlood = blood;
            blood->transform().SetPosition(transform().position());
            blood->SetActive(true);
        }
    }
    if (engine::GameObject* burst = BattlePools::Take(E::POOLING_OBJECT::zombie_blood_exploison)) {
        burst->transform().SetPosition(engine::Vec3(CenterPosition(), 0.0f));
        burst->SetActive(true);
    }
    BattleSounds::ZombieExplosion();
    RemoveObjFreeze();
    if (!DATA->bIsBoss) {
        EventHub::PostZombieDie(*this);
        transform().SetPosition(BattlePools::kParking);
        gameObject().SetActive(false);
        return;
    }
    SetAnimationSpeed(0.0f);
    if (BattlePools* pools = BattlePools::Instance.Get()) {
        CopyTemplate(pools->prefabBigBlood, CenterPosition());
    }
    SetBossActive(gameObject(), false, kBossDeathDelay);
}

void Zombie::Attack() {
    if (!BattleIsPlaying() || IsFreezing) return;
    if (!DATA->bIsFlying) BattleSounds::ZombieAttack();
    EventHub::PostZombieAttack(HEALTH.fDamage);
}

void Zombie::HitBullet(WEAPON _weapon, engine::Vec2 _posOfBullet, float _range, int _damage) {
    if (!ALIVE) return;
    _disFromBullet = engine::Vec2::Distance(CenterPosition(), _posOfBullet);
    float reach = DATA->bIsBoss ? 1.5f * _range : _range;
    if (_disFromBullet > reach) return;
    if (_weapon == WEAPON::firegun) {
        IeHitFire(_damage);
        return;
    }
    IeMoveBack();
    HEALTH.ReduceHp(static_cast<float>(_damage));
}

void Zombie::EffectFromSupport(SUPPORT _support, engine::Vec2 _pos) {
    ArmoryCatalogue* catalogue = ArmoryCatalogue::Instance.Get();
    _supportdata = catalogue ? catalogue->GetSupport(_support) : nullptr;
    if (!_supportdata) return;
    _disFromSupportPos = engine::Vec2::Distance(vCurrentPos.xy(), _pos);
    _disOfSupport = _supportdata->GetRange();
    if (_disFromSupportPos > _disOfSupport) return;
    switch (_support) {
        case SUPPORT::grenade:
        case SUPPORT::big_bomb:
            HEALTH.ReduceHp(static_cast<float>(_supportdata->GetDamage()));
            break;
        case SUPPORT::freeze:
            IeGetFreeze(_supportdata->GetTime());
            break;
        case SUPPORT::poison:
            IeGetPoison(_supportdata->GetTime(), static_cast<float>(_supportdata->GetDamage()));
            break;
    }
}

void Zombie::ShowHpBar(float _factor) {
    if (DATA && DATA->bIsBoss) {
        if (BattleController* controller = BattleController::Instance.Get()) {
            controller->m_BossHpBar.ShowBar(_factor);
        }
        return;
    }
    if (engine::GameObject* bar = _tranOfHpBar.Get()) {
        vHpScale.x = _factor;
        bar->transform().SetLocalScale({vHpScale.x, vHpScale.y});
    }
}

void Zombie::SetBossActive(engine::GameObject& _object, bool _active, float _timedelay) {
    StartRoutine(IeSetBossActive(&_object, _active, _timedelay));
}

engine::Routine Zombie::IeSetBossActive(engine::Ref<engine::GameObject> _object, bool _active,
                                        float _timedelay) {
    co_await engine::WaitForSeconds{_timedelay};
    if (BattlePools* pools = BattlePools::Instance.Get()) {
        CopyTemplate(pools->prefabExplosionBoss, CenterPosition());
        CopyTemplate(pools->prefabBloodBoss, vCurrentPos.xy());
    }
    BattleSounds::PlaySound(BattleSounds::SOUND::sfx_zombie_gruzz_boss);
    EventHub::PostZombieDie(*this);
    if (engine::GameObject* object = _object.Get()) object->SetActive(_active);
}

engine::Vec2 Zombie::CenterPosition() const {
    // A zombie stands on its own (no parent), upright, at the size of its release: its centre
    // is its place plus the template's offset at that size. Every landing asks every zombie,
    // so this reads nothing but the zombie itself.
    return vCurrentPos.xy() + vCenterOffset * size_;
}

void Zombie::Move() {
    // A zombie stands on its own: its place is its local position, no matrix needed.
    engine::Transform& own = transform();
    vCurrentPos = own.parent() ? own.position() : own.localPosition();
    engine::Vec2 from = vCurrentPos.xy();
    engine::Vec2 to = bMoveBack ? -vTargetPos.xy() : vTargetPos.xy();
    float step = (bMoveBack ? fSpeedMove * 3.0f : fSpeedMove) * engine::Time::deltaTime();
    vCurrentPos = Planted(engine::Vec2::MoveTowards(from, to, step));
    own.SetPosition(vCurrentPos);
}

void Zombie::RemoveFireOfFiregun() {
    _hitFire = false;
    DetachEffect(_fire);
    _fire.Reset();
}

void Zombie::RemoveObjFreeze() {
    IsFreezing = false;
    if (engine::GameObject* ice = _effectFreeze.Get(); ice && ice->activeSelf()) {
        DetachEffect(_effectFreeze);
        _effectFreeze.Reset();
    }
}

void Zombie::PlayClip(const std::string& clip, float normalizedTime) {
    if (engine::Animator* animator = m_animator.Get()) animator->Play(clip, normalizedTime);
}

// ---- overlays -------------------------------------------------------------------------

void Zombie::IeMoveBack() {
    if (eStatus != ZOMBIE_STATUS::moving) return;
    bMoveBack = true;
    moveBacks_.emplace_back().Start(kMoveBackTime);
}

void Zombie::IeHitFire(int _damage) {
    if (_hitFire) return;
    _hitFire = true;
    float grow = SPECIAL_STATUS ? 1.3f : 1.0f;
    engine::Transform& anchor = _tranOfCenter ? _tranOfCenter->transform() : transform();
    _fire = AttachEffect(E::POOLING_OBJECT::fire_of_enemies, anchor,
                         engine::Vec2{vScaleOfFire.x, vScaleOfFire.y} * grow);
    fireDamagePerTick_ = _damage / kFireTicks;
    fireTicksLeft_ = kFireTicks - 1;
    fireTick_.Start(kFireTick);
    HEALTH.ReduceHp(static_cast<float>(fireDamagePerTick_));
}

void Zombie::IeGetFreeze(float _time) {
    if (fSpeedMove == 0.0f) return;
    IsFreezing = true;
    float grow = SPECIAL_STATUS ? 1.3f : 1.0f;
    engine::Transform& anchor = _tranOfFreeze ? _tranOfFreeze->transform() : transform();
    _effectFreeze = AttachEffect(E::POOLING_OBJECT::effect_freeze, anchor,
                                 engine::Vec2{vScaleOfFree.x, vScaleOfFree.y} * grow);
    speedBeforeFreeze_ = fSpeedMove;
    fSpeedMove = 0.0f;
    SetAnimationSpeed(0.0f);
    thaw_.Start(_time);
}

void Zombie::IeGetPoison(float _time, float _basedamage) {
    float damage = HEALTH.iOriginalHp * 0.01f + _basedamage;
    if (_time <= 0.0f) return;
    Poisoning& poisoning = poisonings_.emplace_back();
    poisoning.damage = damage;
    poisoning.time = _time;
    poisoning.tick.Start(kPoisonTick);
}

void Zombie::RunOverlays() {
    for (std::size_t i = 0; i < moveBacks_.size();) {
        if (!moveBacks_[i].Due()) {
            ++i;
            continue;
        }
        moveBacks_.erase(moveBacks_.begin() + static_cast<std::ptrdiff_t>(i));
        bMoveBack = false;
    }
    if (fireTick_.Due()) {
        if (fireTicksLeft_ > 0) {
            --fireTicksLeft_;
            fireTick_.Start(kFireTick);
            HEALTH.ReduceHp(static_cast<float>(fireDamagePerTick_));
            if (!isActiveAndEnabled()) return;  // the blow killed a pooled zombie
        } else {
            fireTick_.Stop();
            RemoveFireOfFiregun();
        }
    }
    if (thaw_.Due()) {
        thaw_.Stop();
        RemoveObjFreeze();
        fSpeedMove = speedBeforeFreeze_;
        SetAnimationSpeed(1.0f);
        IsFreezing = false;
    }
    for (std::size_t i = 0; i < poisonings_.size();) {
        Poisoning& poisoning = poisonings_[i];
        if (!poisoning.tick.Due()) {
            ++i;
            continue;
        }
        float damage = poisoning.damage;
        if (++poisoning.count < poisoning.time) {
            poisoning.tick.Start(kPoisonTick);
            ++i;
        } else {
            poisonings_.erase(poisonings_.begin() + static_cast<std::ptrdiff_t>(i));
        }
        HEALTH.ReduceHp(damage);
        if (!isActiveAndEnabled()) return;
    }
}

void Zombie::StopOverlays() {
    moveBacks_.clear();
    fireTick_.Stop();
    fireTicksLeft_ = 0;
    thaw_.Stop();
    poisonings_.clear();
}

void Zombie::SetAnimationSpeed(float speed) {
    if (engine::Animator* animator = m_animator.Get()) animator->SetSpeed(speed);
}

}  // namespace game
