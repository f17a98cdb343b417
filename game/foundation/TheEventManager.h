#pragma once
// The hub through which parts of the game that hold no reference to each other announce what
// happened: a bullet landed, a zombie was born or died, a popup opened, the gem count changed.
// Every event is a process-wide handler list that lives for the whole run; scene changes do
// not clear it. Components subscribe when enabled and unsubscribe when disabled, so pooled and
// hidden objects hear nothing. Posting with no subscriber does nothing.
//
//   TheEventManager::OnZombieDie.Subscribe(this, &TheZombieManager::HandleZombieDie);
//   TheEventManager::ZombieEvent_Die(*this);

#include <type_traits>

#include "engine/core/Math.h"
#include "game/foundation/ClassEnums.h"
#include "game/foundation/Event.h"
#include "game/foundation/TheEnumManager.h"

namespace game {

class Zombie;
class GunData;
class DefenseData;

// Every event of the hub, in declaration order: its name, its handler type, its posting
// operation with the payload it takes, and the payload as passed on. The posting operations,
// the events and UnsubscribeAll are all made from this one table.
#define LASTLINE_HUB_EVENTS(X)                                                                 \
    X(OnZombieDie, ZombieEvent, ZombieEvent_Die, (Zombie & _zombie), (_zombie))                \
    X(OnZombieBorn, ZombieEvent, ZombieEvent_Born, (Zombie & _zombie), (_zombie))              \
    X(OnZombieAttack, ZombieAttack, ZombieEvent_OnZombieAttack, (float _dama), (_dama))        \
    X(OnGameWin, GameEvent, PostEvent_OnGameWin, (), ())                                       \
    X(OnGameover, GameEvent, PostEvent_OnGameover, (), ())                                     \
    X(OnStartLevel, GameEvent, PostEvent_OnStartLevel, (), ())                                 \
    X(OnStartNewWave, GameEvent, PostEvent_OnStartNewWave, (), ())                             \
    X(OnStartNewScene, GameEvent, PostEvent_OnStartNewScene, (), ())                           \
    X(OnUpdatedBoard, GameEvent, PostEvent_OnUpdatedBoard, (), ())                             \
    X(OnResetMagazinBullet, GameEvent, PostEvent_OnResetMagazinBullet, (), ())                 \
    X(OnAdsOpening, GameEvent, PostEvent_OnAdsOpening, (), ())                                 \
    X(OnAdsClosed, GameEvent, PostEvent_OnAdsClosed, (), ())                                   \
    X(OnBulletCompleted, BulletEvent, PostEvent_OnBulletCompleted,                             \
      (TheEnumManager::WEAPON eWeapon, engine::Vec2 _pos, float _range, int _damage),          \
      (eWeapon, _pos, _range, _damage))                                                        \
    X(OnZombieBulletCompleted, ZombieBulletEvent, PostEvent_OnZombieBulletCompleted,           \
      (TheEnumManager::ZOMBIE _zombie, engine::Vec2 _pos), (_zombie, _pos))                    \
    X(OnWeaponNoBullet, WeaponEven, Weapon_OnWeaponNoBullet, (GunData & _gun), (_gun))         \
    X(OnWeaponShot, WeaponEven, Weapon_OnWeaponShot, (GunData & _gun), (_gun))                 \
    X(OnAddToEquipedWeaponList, WeaponEven, Weapon_OnAddToEquipedWeaponList, (GunData & _gun), \
      (_gun))                                                                                  \
    X(OnRemoveFromEquipedWeaponList, WeaponEven, Weapon_OnRemoveFromEquipedWeaponList,         \
      (GunData & _gun), (_gun))                                                                \
    X(OnChangedWeapon, WeaponEven, Weapon_OnChangedWeapon, (GunData & _gun), (_gun))           \
    X(OnRemoveToEquipedDefenseList, DefenseEven, Defense_OnRemoveToEquipedDefenseList,         \
      (DefenseData & _defense), (_defense))                                                    \
    X(OnGetReward, EventReward, PostEvent_OnGetReward, (TheEnumManager::REWARD _reward),       \
      (_reward))                                                                               \
    X(OnShowPopup, EventOfPopup, PostEvent_OnShowPopup, (vocab::TheUiManager::POP_UP _popup),  \
      (_popup))                                                                                \
    X(OnHidePopup, EventOfPopup, PostEvent_OnHidePopup, (vocab::TheUiManager::POP_UP _popup),  \
      (_popup))                                                                                \
    X(OnSupportCompleted, SupportEvent, PostEvent_OnSupportCompleted,                          \
      (TheEnumManager::SUPPORT _support, engine::Vec2 _pos), (_support, _pos))

class TheEventManager {
public:
    // Handler types: what each event hands its handlers, in order.
    using ZombieEvent = void(Zombie& _zombie);
    using ZombieAttack = void(float _damage);
    using GameEvent = void();
    using BulletEvent = void(TheEnumManager::WEAPON eWeapon, engine::Vec2 _pos, float _range,
                             int _damage);
    using ZombieBulletEvent = void(TheEnumManager::ZOMBIE _zombie, engine::Vec2 _pos);
    using WeaponEven = void(GunData& _gundata);
    using DefenseEven = void(DefenseData& _defense);
    using EventReward = void(TheEnumManager::REWARD _reward);
    using EventOfPopup = void(vocab::TheUiManager::POP_UP _popup);
    using SupportEvent = void(TheEnumManager::SUPPORT _support, engine::Vec2 _pos);

    TheEventManager() = delete;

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
