#include "game/battle/StartTarget.h"

#include "game/battle/BattlePools.h"
#include "game/battle/BattleSounds.h"
#include "game/battle/LevelDriver.h"
#include "game/foundation/EventHub.h"

namespace game {

void StartTarget::OnEnable() {
    EventHub::OnBulletCompleted.Subscribe(this, &StartTarget::BeginLevel);
    EventHub::OnSupportCompleted.Subscribe(this, &StartTarget::HandleSupportCompleted);
}

void StartTarget::OnDisable() {
    EventHub::OnBulletCompleted.Unsubscribe(this, &StartTarget::BeginLevel);
    EventHub::OnSupportCompleted.Unsubscribe(this, &StartTarget::HandleSupportCompleted);
}

void StartTarget::BeginLevel(Kinds::WEAPON /*_weapon*/, engine::Vec2 _pos, float /*_range*/,
                             int _dam) {
    _dis = engine::Vec2::Distance(transform().position().xy(), _pos);
    if (_dis > kShotReach) return;
    iHp -= _dam;
    ShowHpBar();
    LoadWave();
}

void StartTarget::HandleSupportCompleted(Kinds::SUPPORT _support, engine::Vec2 _pos) {
    switch (_support) {
        case Kinds::SUPPORT::grenade:
            _dis = engine::Vec2::Distance(transform().position().xy(), _pos);
            if (_dis <= kGrenadeReach) LoadWave();
            break;
        case Kinds::SUPPORT::big_bomb:
            LoadWave();
            break;
        case Kinds::SUPPORT::freeze:
        case Kinds::SUPPORT::poison:
            break;
    }
}

void StartTarget::ShowHpBar() {
    vHpScale.x = static_cast<float>(iHp) / static_cast<float>(kFullHp);
    if (engine::GameObject* bar = _tranOfHpBar.Get()) {
        bar->transform().SetLocalScale({vHpScale.x, vHpScale.y});
    }
}

void StartTarget::LoadWave() {
    if (LevelDriver* level = LevelDriver::Instance.Get()) level->LoadWave();
    BattleSounds::PlaySound(BattleSounds::SOUND::sfx_explosion_grenade);
    if (engine::GameObject* blast = BattlePools::Take(Kinds::POOLING_OBJECT::main_exploison)) {
        blast->transform().SetPosition(transform().position());
        blast->SetActive(true);
    }
    gameObject().SetActive(false);
}

}  // namespace game
