#pragma once
// The hub through which parts of the game that hold no reference to each other announce what
// happened: a bullet landed, a zombie was born or died, a popup opened, the gem count changed.
// Every event is a process-wide handler list that lives for the whole run; scene changes do
// not clear it. Components subscribe when enabled and unsubscribe when disabled, so pooled and
// hidden objects hear nothing. Posting with no subscriber does nothing.
//
//   TheEventManager::OnZombieDie.Subscribe(this, &TheZombieManager::HandleZombieDie);
//   TheEventManager::ZombieEvent_Die(*this);

#include "engine/core/Math.h"
#include "game/foundation/ClassEnums.h"
#include "game/foundation/Event.h"
#include "game/foundation/TheEnumManager.h"

namespace game {

class Zombie;
class GunData;
class DefenseData;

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

    // Posting operations, one per event, in declaration order.
    static void ZombieEvent_Die(Zombie& _zombie) { OnZombieDie.Post(_zombie); }
    static void ZombieEvent_Born(Zombie& _zombie) { OnZombieBorn.Post(_zombie); }
    static void ZombieEvent_OnZombieAttack(float _dama) { OnZombieAttack.Post(_dama); }
    static void PostEvent_OnGameWin() { OnGameWin.Post(); }
    static void PostEvent_OnGameover() { OnGameover.Post(); }
    static void PostEvent_OnStartLevel() { OnStartLevel.Post(); }
    static void PostEvent_OnStartNewWave() { OnStartNewWave.Post(); }
    static void PostEvent_OnStartNewScene() { OnStartNewScene.Post(); }
    static void PostEvent_OnUpdatedBoard() { OnUpdatedBoard.Post(); }
    static void PostEvent_OnResetMagazinBullet() { OnResetMagazinBullet.Post(); }
    static void PostEvent_OnAdsOpening() { OnAdsOpening.Post(); }
    static void PostEvent_OnAdsClosed() { OnAdsClosed.Post(); }
    static void PostEvent_OnBulletCompleted(TheEnumManager::WEAPON eWeapon, engine::Vec2 _pos,
                                            float _range, int _damage) {
        OnBulletCompleted.Post(eWeapon, _pos, _range, _damage);
    }
    static void PostEvent_OnZombieBulletCompleted(TheEnumManager::ZOMBIE _zombie,
                                                  engine::Vec2 _pos) {
        OnZombieBulletCompleted.Post(_zombie, _pos);
    }
    static void Weapon_OnWeaponNoBullet(GunData& _gun) { OnWeaponNoBullet.Post(_gun); }
    static void Weapon_OnWeaponShot(GunData& _gun) { OnWeaponShot.Post(_gun); }
    static void Weapon_OnAddToEquipedWeaponList(GunData& _gun) {
        OnAddToEquipedWeaponList.Post(_gun);
    }
    static void Weapon_OnRemoveFromEquipedWeaponList(GunData& _gun) {
        OnRemoveFromEquipedWeaponList.Post(_gun);
    }
    static void Weapon_OnChangedWeapon(GunData& _gun) { OnChangedWeapon.Post(_gun); }
    static void Defense_OnRemoveToEquipedDefenseList(DefenseData& _defense) {
        OnRemoveToEquipedDefenseList.Post(_defense);
    }
    static void PostEvent_OnGetReward(TheEnumManager::REWARD _reward) { OnGetReward.Post(_reward); }
    static void PostEvent_OnShowPopup(vocab::TheUiManager::POP_UP _popup) {
        OnShowPopup.Post(_popup);
    }
    static void PostEvent_OnHidePopup(vocab::TheUiManager::POP_UP _popup) {
        OnHidePopup.Post(_popup);
    }
    static void PostEvent_OnSupportCompleted(TheEnumManager::SUPPORT _support, engine::Vec2 _pos) {
        OnSupportCompleted.Post(_support, _pos);
    }

    // Empties every list (tests start from a clean hub; the game never calls it).
    static void UnsubscribeAll();

    // The events, in declaration order.
    static inline Event<ZombieEvent> OnZombieDie;
    static inline Event<ZombieEvent> OnZombieBorn;
    static inline Event<ZombieAttack> OnZombieAttack;
    static inline Event<GameEvent> OnGameWin;
    static inline Event<GameEvent> OnGameover;
    static inline Event<GameEvent> OnStartLevel;
    static inline Event<GameEvent> OnStartNewWave;
    static inline Event<GameEvent> OnStartNewScene;
    static inline Event<GameEvent> OnUpdatedBoard;
    static inline Event<GameEvent> OnResetMagazinBullet;
    static inline Event<GameEvent> OnAdsOpening;
    static inline Event<GameEvent> OnAdsClosed;
    static inline Event<BulletEvent> OnBulletCompleted;
    static inline Event<ZombieBulletEvent> OnZombieBulletCompleted;
    static inline Event<WeaponEven> OnWeaponNoBullet;
    static inline Event<WeaponEven> OnWeaponShot;
    static inline Event<WeaponEven> OnAddToEquipedWeaponList;
    static inline Event<WeaponEven> OnRemoveFromEquipedWeaponList;
    static inline Event<WeaponEven> OnChangedWeapon;
    static inline Event<DefenseEven> OnRemoveToEquipedDefenseList;
    static inline Event<EventReward> OnGetReward;
    static inline Event<EventOfPopup> OnShowPopup;
    static inline Event<EventOfPopup> OnHidePopup;
    static inline Event<SupportEvent> OnSupportCompleted;
};

}  // namespace game
