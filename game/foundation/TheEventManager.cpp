/*
 * Empties the hub by clearing its event lists one after another. The calls are written out by
 * hand, not generated from LASTLINE_HUB_EVENTS, so an event added to that table needs its own
 * Clear here as well.
 */
#include "game/foundation/TheEventManager.h"

namespace game {

void TheEventManager::UnsubscribeAll() {
    OnZombieDie.Clear();
    OnZombieBorn.Clear();
    OnZombieAttack.Clear();
    OnGameWin.Clear();
    OnGameover.Clear();
    OnStartLevel.Clear();
    OnStartNewWave.Clear();
    OnStartNewScene.Clear();
    OnUpdatedBoard.Clear();
    OnResetMagazinBullet.Clear();
    OnAdsOpening.Clear();
    OnAdsClosed.Clear();
    OnBulletCompleted.Clear();
    OnZombieBulletCompleted.Clear();
    OnWeaponNoBullet.Clear();
    OnWeaponShot.Clear();
    OnAddToEquipedWeaponList.Clear();
    OnRemoveFromEquipedWeaponList.Clear();
    OnChangedWeapon.Clear();
    OnRemoveToEquipedDefenseList.Clear();
    OnGetReward.Clear();
    OnShowPopup.Clear();
    OnHidePopup.Clear();
    OnSupportCompleted.Clear();
}

}  // namespace game
