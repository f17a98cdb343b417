/*
 * Waits on the field for a shot or a support to land on it, then starts a wave and disappears in
 * an explosion. Both event handlers end in LoadWave, which deactivates the object; OnDisable then
 * unsubscribes them, so later hits do nothing until it is enabled again.
 */
#include "game/battle/StartLevel.h"

#include "game/battle/BattleSounds.h"
#include "game/battle/TheLevel.h"
#include "game/battle/TheObjectPoolingManager.h"
#include "game/foundation/TheEventManager.h"

namespace game {

void StartLevel::OnEnable() {
    TheEventManager::OnBulletCompleted.Subscribe(this, &StartLevel::BeginLevel);
    TheEventManager::OnSupportCompleted.Subscribe(this,
                                                  &StartLevel::TheEventManager_OnSupportCompleted);
}

void StartLevel::OnDisable() {
    TheEventManager::OnBulletCompleted.Unsubscribe(this, &StartLevel::BeginLevel);
    TheEventManager::OnSupportCompleted.Unsubscribe(
        this, &StartLevel::TheEventManager_OnSupportCompleted);
}

void StartLevel::BeginLevel(TheEnumManager::WEAPON /*_weapon*/, engine::Vec2 _pos, float /*_range*/,
                            int _dam) {
    _dis = engine::Vec2::Distance(transform().position().xy(), _pos);
    // A shot landing exactly at kShotReach still counts.
    if (_dis > kShotReach) return;
    iHp -= _dam;
    ShowHpBar();
    LoadWave();
}

void StartLevel::TheEventManager_OnSupportCompleted(TheEnumManager::SUPPORT _support,
                                                    engine::Vec2 _pos) {
    switch (_support) {
        case TheEnumManager::SUPPORT::grenade:
            _dis = engine::Vec2::Distance(transform().position().xy(), _pos);
            if (_dis <= kGrenadeReach) LoadWave();
            break;
        // The big bomb starts the wave wherever it lands; only the grenade is measured against its
        // reach.
        case TheEnumManager::SUPPORT::big_bomb:
            LoadWave();
            break;
        case TheEnumManager::SUPPORT::freeze:
        case TheEnumManager::SUPPORT::poison:
            break;
    }
}

void StartLevel::ShowHpBar() {
    // Half of kFullHp left gives an x scale of 0.5, while y keeps its value.
    vHpScale.x = static_cast<float>(iHp) / static_cast<float>(kFullHp);
    if (engine::GameObject* bar = _tranOfHpBar.Get()) {
        bar->transform().SetLocalScale({vHpScale.x, vHpScale.y});
    }
}

void StartLevel::LoadWave() {
    if (TheLevel* level = TheLevel::Instance.Get()) level->LoadWave();
    BattleSounds::PlaySound(BattleSounds::SOUND::sfx_explosion_grenade);
    if (engine::GameObject* blast =
            TheObjectPoolingManager::Take(TheEnumManager::POOLING_OBJECT::main_exploison)) {
        // The blast is placed before it is activated, so it never shows at its previous position.
        blast->transform().SetPosition(transform().position());
        blast->SetActive(true);
    }
    gameObject().SetActive(false);
}

}  // namespace game
