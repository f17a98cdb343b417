/*
 * Carries a zombie through release, walk, melee and death. Release resets its state and SetStatus
 * starts the matching clip, blows or death; Update calls the virtual Move while the status is
 * moving. Shots and supports arrive as events, and each zombie measures its own distance to them.
 * A hit takes health at once or starts an overlay (push, fire, ice or poison), whose timers
 * RunOverlays polls every frame. Die and OnDisable both stop those timers, so none carries on into
 * the zombie's next use.
 */
#include "game/battle/zombies/Zombie.h"

#include "engine/platform/Random.h"
#include "engine/time/Time.h"
#include "game/battle/BattleContext.h"
#include "game/battle/BattleHud.h"
#include "game/battle/BattlePools.h"
#include "game/battle/BattleRules.h"
#include "game/catalogue/ArmoryCatalogue.h"
#include "game/foundation/EventHub.h"

namespace game {
namespace {

using E = Kinds;

constexpr int kOverlayRoom = 8;  // waits of each overlay a zombie keeps room for

// Shows a pooled effect on an anchor of the zombie, following it, at `worldScale`.
engine::GameObject* AttachEffect(BattlePools& pools, E::POOLING_OBJECT kind,
                                 engine::Transform& anchor, engine::Vec2 worldScale) {
    engine::GameObject* effect = pools.Take(kind);
    if (!effect) return nullptr;
    effect->transform().SetParent(&anchor, false);
    effect->transform().SetLocalPosition({});
    engine::Vec2 parentScale = anchor.lossyScale();
    // Dividing by the anchor's scale cancels it: a wanted size of 1.2 on an anchor scaled 1.5
    // gives a local 0.8. Neither axis of the anchor may be zero.
    effect->transform().SetLocalScale({worldScale.x / parentScale.x, worldScale.y / parentScale.y});
    effect->SetActive(true);
    return effect;
}

// Takes a pooled effect off the zombie again and hides it (which gives it back to its pool).
void DetachEffect(engine::Ref<engine::GameObject>& effect) {
    if (engine::GameObject* object = effect.Get()) {
        // Taken off the zombie first, or the effect would go back to its pool still hanging on
        // this zombie.
        object->transform().SetParent(nullptr, true);
        object->SetActive(false);
    }
}

void Copy(BattleContext& battle, const std::string& path, engine::Vec2 at) {
    if (!path.empty()) battle.Instantiate(path, engine::Vec3(at, 0.0f));
}

}  // namespace

Zombie::Zombie(BattleContext& battle, ZombieData& record)
    : battle_(battle.shared_from_this()), record_(record) {}

void Zombie::Awake() {
    gear_ = ZombieGear(*this);
    // Up to this many waits can be added in battle without the list allocating again.
    moveBacks_.reserve(kOverlayRoom);
    poisonings_.reserve(kOverlayRoom);
}

void Zombie::OnEnable() {
    EventHub::OnBulletCompleted.Subscribe(this, &Zombie::HandleShotLanded);
    EventHub::OnSupportCompleted.Subscribe(this, &Zombie::HandleSupportLanded);
}

void Zombie::OnDisable() {
    EventHub::OnBulletCompleted.Unsubscribe(this, &Zombie::HandleShotLanded);
    EventHub::OnSupportCompleted.Unsubscribe(this, &Zombie::HandleSupportLanded);
    CancelInvoke("Attack");
    StopAllRoutines();
    StopOverlays();
    PutOutFire();
}

void Zombie::Update() {
    if (alive_ && status_ == ZOMBIE_STATUS::moving) Move();
    RunOverlays();
}

void Zombie::Release(engine::Vec2 at, bool special) {
    if (engine::Random::Range(0, 100) <= 49) battle_->sounds().ZombieGrowl();
    EventHub::PostZombieBorn(*this);
    // Has to be set before SetStatus below, which ignores a zombie that is not alive.
    alive_ = true;
    special_ = special;
    pushedBack_ = false;
    speed_ = record_.GetSpeed() * engine::Random::Range(0.5f, 1.5f);
    transform().SetPosition({at.x, at.y, 0.0f});
    transform().SetLocalScale({1.0f, 1.0f});
    size_ = 1.0f;
    SetAnimationSpeed(1.0f);
    position_ = {at.x, at.y, 0.0f};
    // The target shares the starting height, so the walk runs straight along x.
    target_ = {kTargetX, at.y, 0.0f};
    if (!record_.bIsBoss && special_) {
        transform().SetLocalScale({1.5f, 1.5f});
        size_ = 1.5f;
        SetAnimationSpeed(2.5f);
        // Replaces the random speed above. A record speed of 0.5 gives 0.25 to 0.75 for an
        // ordinary zombie, but exactly 2.0 for a special walker and 1.25 for a special flyer.
        speed_ = record_.GetSpeed() * (record_.bIsFlying ? 2.5f : 4.0f);
    }
    // Runs after the defaults are in place, so a derived class can replace the position and
    // target.
    OnReleased();
    SetStatus(ZOMBIE_STATUS::moving);
}

void Zombie::Equip(const Gear& gear) {
    gear_.Wear(gear.hat);
    gear_.Wear(gear.weapon);
    gear_.Wear(gear.shield);
    health_ = ZombieHealth(*this);
    // Activated last, so the zombie hears of landings only with its gear on and its health made.
    gameObject().SetActive(true);
}

void Zombie::SetStatus(ZOMBIE_STATUS status) {
    // Because Die clears alive_, a second killing blow in the same frame cannot start another
    // death through here.
    if (!alive_) return;
    status_ = status;
    switch (status) {
        case ZOMBIE_STATUS::moving:
            PlayStatus(ZOMBIE_STATUS::moving);
            break;
        case ZOMBIE_STATUS::attack:
            // Entering the attack again restarts the wait instead of adding a second repeat. The
            // first blow comes after one full reload time.
            CancelInvoke("Attack");
            InvokeRepeating("Attack", record_.fReloadAttackTime, record_.fReloadAttackTime,
                            [this] { Strike(); });
            PlayStatus(ZOMBIE_STATUS::attack);
            break;
        case ZOMBIE_STATUS::die:
            Die();
            break;
    }
}

void Zombie::Die() {
    alive_ = false;
    // Must come before FinishBossDeath is started below, or it would stop that routine too.
    StopAllRoutines();
    CancelInvoke();
    StopOverlays();
    PlayStatus(ZOMBIE_STATUS::die);
    BattlePools& pools = battle_->pools();
    if (!record_.bIsFlying) {
        if (engine::GameObject* blood = pools.Take(E::POOLING_OBJECT::blood_of_zombie)) {
            blood->transform().SetPosition(transform().position());
            blood->SetActive(true);
        }
    }
    if (engine::GameObject* burst = pools.Take(E::POOLING_OBJECT::zombie_blood_exploison)) {
        burst->transform().SetPosition(engine::Vec3(CenterPosition(), 0.0f));
        burst->SetActive(true);
    }
    battle_->sounds().ZombieBurst();
    RemoveIce();
    if (!record_.bIsBoss) {
        // Posted before the move to kParking, while the transform still marks where the zombie
        // fell.
        EventHub::PostZombieDie(*this);
        transform().SetPosition(BattlePools::kParking);
        gameObject().SetActive(false);
        return;
    }
    // A boss stays active, held still, because its routine has to run on; its death is posted at
    // the end of that routine.
    SetAnimationSpeed(0.0f);
    Copy(*battle_, pools.copied.bigBlood, CenterPosition());
    StartRoutine(FinishBossDeath());
}

void Zombie::Strike() {
    // A frozen zombie loses this blow, but the repeat keeps its rhythm.
    if (!battle_->rules().playing() || freezing_) return;
    if (!record_.bIsFlying) battle_->sounds().ZombieBlow();
    EventHub::PostZombieAttack(health_.damage());
}

void Zombie::HandleShotLanded(WEAPON gun, engine::Vec2 at, float range, int damage) {
    if (!alive_) return;
    // A boss is hit from further off: a range of 2 reaches it at 3.
    float reach = record_.bIsBoss ? 1.5f * range : range;
    if (engine::Vec2::Distance(CenterPosition(), at) > reach) return;
    // Fire deals its damage through its own ticks and does not push the zombie back.
    if (gun == WEAPON::firegun) {
        SetOnFire(damage);
        return;
    }
    PushBack();
    health_.ReduceHp(static_cast<float>(damage));
}

void Zombie::HandleSupportLanded(SUPPORT support, engine::Vec2 at) {
    const SupportData* data = battle_->services().armory().GetSupport(support);
    if (!data) return;
    // Measured from the zombie's place, not its centre as for shots, and with no extra reach for a
    // boss.
    if (engine::Vec2::Distance(position_.xy(), at) > data->GetRange()) return;
    switch (support) {
        case SUPPORT::grenade:
        case SUPPORT::big_bomb:
            health_.ReduceHp(static_cast<float>(data->GetDamage()));
            break;
        case SUPPORT::freeze:
            Freeze(data->GetTime());
            break;
        case SUPPORT::poison:
            Poison(data->GetTime(), static_cast<float>(data->GetDamage()));
            break;
    }
}

void Zombie::ShowHp(float share) {
    if (record_.bIsBoss) {
        battle_->hud().ShowBossHp(share);
        return;
    }
    if (engine::GameObject* bar = hpBarFill.Get())
        bar->transform().SetLocalScale({share, kBarHeight});
}

engine::Routine Zombie::FinishBossDeath() {
    co_await engine::WaitForSeconds{kBossDeathDelay};
    const BattlePools::Copied& copied = battle_->pools().copied;
    Copy(*battle_, copied.bossExplosion, CenterPosition());
    Copy(*battle_, copied.bossBlood, position_.xy());
    battle_->sounds().Play(BattleSounds::SOUND::sfx_zombie_gruzz_boss);
    EventHub::PostZombieDie(*this);
    gameObject().SetActive(false);
}

engine::Vec2 Zombie::CenterPosition() const {
    // A zombie stands on its own (no parent), upright, at the size of its release: its centre
    // is its place plus the template's offset at that size. Every landing asks every zombie,
    // so this reads nothing but the zombie itself.
    return position_.xy() + centreOffset * size_;
}

void Zombie::Move() {
    // A zombie stands on its own: its place is its local position, no matrix needed.
    engine::Transform& own = transform();
    position_ = own.parent() ? own.position() : own.localPosition();
    engine::Vec2 from = position_.xy();
    // While pushed back it heads for the point opposite its target across the origin, at three
    // times its speed: 0.5 becomes 1.5 units a second.
    engine::Vec2 to = pushedBack_ ? -target_.xy() : target_.xy();
    float step = (pushedBack_ ? speed_ * 3.0f : speed_) * engine::Time::deltaTime();
    position_ = Planted(engine::Vec2::MoveTowards(from, to, step));
    own.SetPosition(position_);
}

void Zombie::PutOutFire() {
    burning_ = false;
    DetachEffect(fire_);
    // The reference is dropped because the pool may hand the same effect to another zombie, which
    // a later call here must not strip of it.
    fire_.Reset();
}

void Zombie::RemoveIce() {
    freezing_ = false;
    if (engine::GameObject* ice = ice_.Get(); ice && ice->activeSelf()) {
        DetachEffect(ice_);
        ice_.Reset();
    }
}

void Zombie::PlayClip(const std::string& clip, float normalizedTime) {
    if (engine::Animator* a = animator.Get()) a->Play(clip, normalizedTime);
}

// ---- overlays -------------------------------------------------------------------------

void Zombie::PushBack() {
    // A zombie already attacking holds its place.
    if (status_ != ZOMBIE_STATUS::moving) return;
    pushedBack_ = true;
    // Each hit adds its own wait, and the first to run out ends the push.
    moveBacks_.emplace_back().Start(kMoveBackTime);
}

void Zombie::SetOnFire(int damage) {
    // A second flame neither adds damage nor prolongs the fire already burning.
    if (burning_) return;
    burning_ = true;
    float grow = special_ ? 1.3f : 1.0f;
    engine::Transform& anchor = centre ? centre->transform() : transform();
    fire_ = AttachEffect(battle_->pools(), E::POOLING_OBJECT::fire_of_enemies, anchor,
                         fireScale * grow);
    fireDamagePerTick_ = damage / kFireTicks;
    // One blow is dealt right below, so one fewer is left. For example, 50 damage over 5 ticks
    // would be 10 now and 10 on each of four later ticks.
    fireTicksLeft_ = kFireTicks - 1;
    fireTick_.Start(kFireTick);
    // Dealt last, so that if it kills the zombie the cleanup finds the effect and timer already
    // set.
    health_.ReduceHp(static_cast<float>(fireDamagePerTick_));
}

void Zombie::Freeze(float time) {
    // Zero speed means already frozen. Freezing again would save that zero as the speed to
    // restore, and the zombie would stay put after the thaw.
    if (speed_ == 0.0f) return;
    freezing_ = true;
    float grow = special_ ? 1.3f : 1.0f;
    engine::Transform& anchor = iceSpot ? iceSpot->transform() : transform();
    ice_ =
        AttachEffect(battle_->pools(), E::POOLING_OBJECT::effect_freeze, anchor, iceScale * grow);
    speedBeforeFreeze_ = speed_;
    speed_ = 0.0f;
    SetAnimationSpeed(0.0f);
    thaw_.Start(time);
}

void Zombie::Poison(float time, float baseDamage) {
    // Each tick takes one percent of full health plus the base: 300 health and a base of 5 give 8.
    float damage = health_.fullHp() * 0.01f + baseDamage;
    if (time <= 0.0f) return;
    // Poisonings stack, each with its own count and timer.
    Poisoning& poisoning = poisonings_.emplace_back();
    poisoning.damage = damage;
    poisoning.time = time;
    poisoning.tick.Start(kPoisonTick);
}

void Zombie::RunOverlays() {
    for (std::size_t i = 0; i < moveBacks_.size();) {
        if (!moveBacks_[i].Due()) {
            ++i;
            continue;
        }
        // Erasing moves the next wait into this index, so i is not advanced.
        moveBacks_.erase(moveBacks_.begin() + static_cast<std::ptrdiff_t>(i));
        pushedBack_ = false;
    }
    if (fireTick_.Due()) {
        if (fireTicksLeft_ > 0) {
            --fireTicksLeft_;
            // Restarted before the blow, so that a death caused by the blow can stop the timer for
            // good.
            fireTick_.Start(kFireTick);
            health_.ReduceHp(static_cast<float>(fireDamagePerTick_));
            if (!isActiveAndEnabled()) return;  // the blow killed a pooled zombie
        } else {
            fireTick_.Stop();
            // Reached one tick after the last blow, so the flame outlasts its damage by that tick.
            PutOutFire();
        }
    }
    if (thaw_.Due()) {
        thaw_.Stop();
        RemoveIce();
        speed_ = speedBeforeFreeze_;
        SetAnimationSpeed(1.0f);
        freezing_ = false;
    }
    for (std::size_t i = 0; i < poisonings_.size();) {
        Poisoning& poisoning = poisonings_[i];
        if (!poisoning.tick.Due()) {
            ++i;
            continue;
        }
        // Copied out because the erase below, or a death in ReduceHp, ends the life of the entry
        // it refers to.
        float damage = poisoning.damage;
        // A time of 3 gives three blows: counts 1 and 2 start another tick and count 3 removes the
        // entry. A time of 2.5 also gives three.
        if (++poisoning.count < poisoning.time) {
            poisoning.tick.Start(kPoisonTick);
            ++i;
        } else {
            poisonings_.erase(poisonings_.begin() + static_cast<std::ptrdiff_t>(i));
        }
        health_.ReduceHp(damage);
        // A pooled zombie killed by this blow is already hidden and its list cleared, so nothing
        // is left to run.
        if (!isActiveAndEnabled()) return;
    }
}

void Zombie::StopOverlays() {
    // Clears the waits but not the effects or flags: the fire is taken off by PutOutFire, the ice
    // by RemoveIce, and pushedBack_ is reset by Release.
    moveBacks_.clear();
    fireTick_.Stop();
    fireTicksLeft_ = 0;
    thaw_.Stop();
    poisonings_.clear();
}

void Zombie::SetAnimationSpeed(float speed) {
    if (engine::Animator* a = animator.Get()) a->SetSpeed(speed);
}

}  // namespace game
