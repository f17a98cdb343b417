#pragma once
// The hub through which parts of the game that hold no reference to each other announce what
// happened: a bullet landed, a zombie was born or died, a popup opened, the gem count changed.
// Every event is a process-wide handler list that lives for the whole run; scene changes do
// not clear it. Components subscribe when enabled and unsubscribe when disabled, so pooled and
// hidden objects hear nothing. Posting with no subscriber does nothing.
//
//   EventHub::OnZombieDie.Subscribe(this, &ZombieSpawner::HandleZombieDie);
//   EventHub::PostZombieDie(*this);

#include <type_traits>

#include "engine/core/Math.h"
#include "game/foundation/ClassEnums.h"
#include "game/foundation/Event.h"
#include "game/foundation/Kinds.h"

namespace game {

class Zombie;
class GunData;
class DefenseData;

// Every event of the hub, in declaration order: its name, its handler type, its posting
// operation with the payload it takes, and the payload as passed on. The posting operations,
// the events and UnsubscribeAll are all made from this one table.
#define LASTLINE_HUB_EVENTS(X)                                                            \
    X(OnZombieDie, ZombieEvent, PostZombieDie, (Zombie & zombie), (zombie))               \
    X(OnZombieBorn, ZombieEvent, PostZombieBorn, (Zombie & zombie), (zombie))             \
    X(OnZombieAttack, DamageEvent, PostZombieAttack, (float damage), (damage))            \
    X(OnGameWin, GameEvent, PostGameWin, (), ())                                          \
    X(OnGameOver, GameEvent, PostGameOver, (), ())                                        \
    X(OnStartLevel, GameEvent, PostStartLevel, (), ())                                    \
    X(OnStartNewWave, GameEvent, PostStartNewWave, (), ())                                \
    X(OnStartNewScene, GameEvent, PostStartNewScene, (), ())                              \
    X(OnUpdatedBoard, GameEvent, PostUpdatedBoard, (), ())                                \
    X(OnMagazineReset, GameEvent, PostMagazineReset, (), ())                              \
    X(OnAdsOpening, GameEvent, PostAdsOpening, (), ())                                    \
    X(OnAdsClosed, GameEvent, PostAdsClosed, (), ())                                      \
    X(OnBulletCompleted, BulletEvent, PostBulletCompleted,                                \
      (Kinds::WEAPON weapon, engine::Vec2 position, float range, int damage),             \
      (weapon, position, range, damage))                                                  \
    X(OnZombieBulletCompleted, ZombieBulletEvent, PostZombieBulletCompleted,              \
      (Kinds::ZOMBIE zombie, engine::Vec2 position), (zombie, position))                  \
    X(OnWeaponNoBullet, GunEvent, PostWeaponNoBullet, (GunData & gun), (gun))             \
    X(OnWeaponShot, GunEvent, PostWeaponShot, (GunData & gun), (gun))                     \
    X(OnWeaponEquipped, GunEvent, PostWeaponEquipped, (GunData & gun), (gun))             \
    X(OnWeaponUnequipped, GunEvent, PostWeaponUnequipped, (GunData & gun), (gun))         \
    X(OnChangedWeapon, GunEvent, PostChangedWeapon, (GunData & gun), (gun))               \
    X(OnDefenseUnequipped, DefenseEvent, PostDefenseUnequipped, (DefenseData & defense),  \
      (defense))                                                                          \
    X(OnGetReward, RewardEvent, PostGetReward, (Kinds::REWARD reward), (reward))          \
    X(OnCheckInPutAway, GameEvent, PostCheckInPutAway, (), ())                            \
    X(OnShowPopup, PopupEvent, PostShowPopup, (vocab::PopupStack::POP_UP popup), (popup)) \
    X(OnHidePopup, PopupEvent, PostHidePopup, (vocab::PopupStack::POP_UP popup), (popup)) \
    X(OnSupportCompleted, SupportEvent, PostSupportCompleted,                             \
      (Kinds::SUPPORT support, engine::Vec2 position), (support, position))

class EventHub {
public:
    // Handler types: what each event hands its handlers, in order.
    using ZombieEvent = void(Zombie& zombie);
    using DamageEvent = void(float damage);  // the damage dealt to the defence line
    using GameEvent = void();
    using BulletEvent = void(Kinds::WEAPON weapon, engine::Vec2 position, float range, int damage);
    using ZombieBulletEvent = void(Kinds::ZOMBIE zombie, engine::Vec2 position);
    using GunEvent = void(GunData& gun);
    using DefenseEvent = void(DefenseData& defense);
    using RewardEvent = void(Kinds::REWARD reward);
    using PopupEvent = void(vocab::PopupStack::POP_UP popup);
    using SupportEvent = void(Kinds::SUPPORT support, engine::Vec2 position);

    EventHub() = delete;

    // Posting operations, one per event, in declaration order. Each one's payload is its
    // handler type's, checked when it is compiled.
#define LASTLINE_HUB_POST(event, Handler, post, payload, passed)                        \
    static_assert(std::is_same_v<Handler, void payload>, #post " must take " #Handler); \
    static void post payload {                                                          \
        event.Post passed;                                                              \
    }
    LASTLINE_HUB_EVENTS(LASTLINE_HUB_POST)
#undef LASTLINE_HUB_POST

    // Empties every list (tests start from a clean hub; the game never calls it).
    static void UnsubscribeAll();

    // The events, in declaration order.
#define LASTLINE_HUB_EVENT(event, Handler, post, payload, passed) \
    static inline Event<Handler> event;
    LASTLINE_HUB_EVENTS(LASTLINE_HUB_EVENT)
#undef LASTLINE_HUB_EVENT
};

}  // namespace game
