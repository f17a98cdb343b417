/*
 * Waits for something to land near enough and turns that into the start of the level. While
 * enabled it listens to the event hub; both handlers end in Blow, which asks the level driver for
 * the next wave, plays the blast and deactivates the object. Hit points feed the bar alone and
 * never decide when the target goes.
 */
#include "game/battle/StartTarget.h"

#include "game/battle/BattleContext.h"
#include "game/battle/BattlePools.h"
#include "game/battle/LevelDriver.h"
#include "game/foundation/EventHub.h"

namespace game {

StartTarget::StartTarget(BattleContext& battle, engine::Ref<engine::GameObject> barFill)
    : battle_(battle.shared_from_this()), barFill_(std::move(barFill)) {}

void StartTarget::OnEnable() {
    EventHub::OnBulletCompleted.Subscribe(this, &StartTarget::HandleShotLanded);
    EventHub::OnSupportCompleted.Subscribe(this, &StartTarget::HandleSupportLanded);
}

void StartTarget::OnDisable() {
    EventHub::OnBulletCompleted.Unsubscribe(this, &StartTarget::HandleShotLanded);
    EventHub::OnSupportCompleted.Unsubscribe(this, &StartTarget::HandleSupportLanded);
}

// The first shot within kShotReach blows the target whatever its damage: a hit of 5 leaves 15 of
// 20, sets the bar's fill to 0.75, and Blow still follows.
void StartTarget::HandleShotLanded(Kinds::WEAPON /*gun*/, engine::Vec2 at, float /*range*/,
                                   int damage) {
    if (engine::Vec2::Distance(transform().position().xy(), at) > kShotReach) return;
    hp_ -= damage;
    ShowHp();
    Blow();
}

void StartTarget::HandleSupportLanded(Kinds::SUPPORT support, engine::Vec2 at) {
    switch (support) {
        case Kinds::SUPPORT::grenade:
            if (engine::Vec2::Distance(transform().position().xy(), at) <= kGrenadeReach) Blow();
            break;
        // No distance test here, unlike the grenade's.
        case Kinds::SUPPORT::big_bomb:
            Blow();
            break;
        case Kinds::SUPPORT::freeze:
        case Kinds::SUPPORT::poison:
            break;
    }
}

void StartTarget::ShowHp() {
    if (engine::GameObject* bar = barFill_.Get()) {
        bar->transform().SetLocalScale(
            {static_cast<float>(hp_) / static_cast<float>(kFullHp), kBarScale.y});
    }
}

void StartTarget::Blow() {
    battle_->levelDriver().NextWave();
    battle_->sounds().Play(BattleSounds::SOUND::sfx_explosion_grenade);
    // The blast is optional: with no pooled object to show, the wave has started already and the
    // target still goes.
    if (engine::GameObject* blast = battle_->pools().Take(Kinds::POOLING_OBJECT::main_exploison)) {
        blast->transform().SetPosition(transform().position());
        blast->SetActive(true);
    }
    gameObject().SetActive(false);
}

}  // namespace game
