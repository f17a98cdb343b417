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
#define LASTLINE_HUB_EVENTS(X)                                                                 \
    X(OnZombieDie, ZombieEvent, PostZombieDie, (Zombie & _zombie), (_zombie))                  \
    X(OnZombieBorn, ZombieEvent, PostZombieBorn, (Zombie & _zombie), (_zombie))                \
    X(OnZombieAttack, ZombieAttack, PostZombieAttack, (float _dama), (_dama))                  \
    X(OnGameWin, GameEvent, PostGameWin, (), ())                                               \
    X(OnGameOver, GameEvent, PostGameOver, (), ())                                             \
    X(OnStartLevel, GameEvent, PostStartLevel, (), ())                                         \
    X(OnStartNewWave, GameEvent, PostStartNewWave, (), ())                                     \
    X(OnStartNewScene, GameEvent, PostStartNewScene, (), ())                                   \
    X(OnUpdatedBoard, GameEvent, PostUpdatedBoard, (), ())                                     \
    X(OnMagazineReset, GameEvent, PostMagazineReset, (), ())                                   \
    X(OnAdsOpening, GameEvent, PostAdsOpening, (), ())                                         \
    X(OnAdsClosed, GameEvent, PostAdsClosed, (), ())                                           \
    X(OnBulletCompleted, BulletEvent, PostBulletCompleted,                                     \
      (Kinds::WEAPON eWeapon, engine::Vec2 _pos, float _range, int _damage),                   \
      (eWeapon, _pos, _range, _damage))                                                        \
    X(OnZombieBulletCompleted, ZombieBulletEvent, PostZombieBulletCompleted,                   \
      (Kinds::ZOMBIE _zombie, engine::Vec2 _pos), (_zombie, _pos))                             \
    X(OnWeaponNoBullet, GunEvent, PostWeaponNoBullet, (GunData & _gun), (_gun))                \
    X(OnWeaponShot, GunEvent, PostWeaponShot, (GunData & _gun), (_gun))                        \
    X(OnWeaponEquipped, GunEvent, PostWeaponEquipped, (GunData & _gun), (_gun))                \
    X(OnWeaponUnequipped, GunEvent, PostWeaponUnequipped, (GunData & _gun), (_gun))            \
    X(OnChangedWeapon, GunEvent, PostChangedWeapon, (GunData & _gun), (_gun))                  \
    X(OnDefenseUnequipped, DefenseEvent, PostDefenseUnequipped, (DefenseData & _defense),      \
      (_defense))                                                                              \
    X(OnGetReward, RewardEvent, PostGetReward, (Kinds::REWARD _reward), (_reward))             \
    X(OnShowPopup, PopupEvent, PostShowPopup, (vocab::ScreenManager::POP_UP _popup), (_popup)) \
    X(OnHidePopup, PopupEvent, PostHidePopup, (vocab::ScreenManager::POP_UP _popup), (_popup)) \
    X(OnSupportCompleted, SupportEvent, PostSupportCompleted,                                  \
      (Kinds::SUPPORT _support, engine::Vec2 _pos), (_support, _pos))

class EventHub {
public:
    // Handler types: what each event hands its handlers, in order.
    using ZombieEvent = void(Zombie& _zombie);
    using ZombieAttack = void(float _damage);
    using GameEvent = void();
    using BulletEvent = void(Kinds::WEAPON eWeapon, engine::Vec2 _pos, float _range, int _damage);
    using ZombieBulletEvent = void(Kinds::ZOMBIE _zombie, engine::Vec2 _pos);
    using GunEvent = void(GunData& _gundata);
    using DefenseEvent = void(DefenseData& _defense);
    using RewardEvent = void(Kinds::REWARD _reward);
    using PopupEvent = void(vocab::ScreenManager::POP_UP _popup);
    using SupportEvent = void(Kinds::SUPPORT _support, engine::Vec2 _pos);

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
