/*
 * Sets a zombie's hit points from its record and the gear it wears, then passes each blow through
 * shield, hat and body in turn. What one layer cannot hold goes on to the next, and a used-up
 * piece is dropped through ZombieGear.
 */
#include "game/battle/zombies/ZombieHealth.h"

#include "game/battle/BattleContext.h"
#include "game/battle/BattlePools.h"
#include "game/battle/LevelDriver.h"
#include "game/battle/effects/DamageNumber.h"
#include "game/battle/zombies/Zombie.h"
#include "game/catalogue/SingleFloat.h"
#include "game/progress/PlayerProgress.h"

namespace game {
namespace {

using E = Kinds;

// Takes what a piece of gear can hold from the blow; true when the piece is used up.
bool Absorb(float& piece, float& blow) {
    // A piece never worn or already used up reports false, so it is not dropped again.
    if (piece <= 0.0f) return false;
    if (blow >= piece) {
        blow -= piece;
        piece = 0.0f;
        return true;
    }
    piece -= blow;
    blow = 0.0f;
    return false;
}

}  // namespace

ZombieHealth::ZombieHealth(Zombie& zombie) : zombie_(&zombie) {
    BattleContext& battle = zombie.battle();
    ZombieData& data = zombie.record();
    // The wave in progress counts from 0, and is -1 before the first.
    const LevelDriver* level = battle.level();
    // Without a level driver the hit points are those of wave 0.
    const int wave = level ? level->wave() : 0;
    damage_ = data.GetDamage();
    bodyHp_ = Single(data.GetHp(battle.services().progress().Record().CURRENT_DIFFICULTY,
                                battle.levelNumber(), wave));
    const ZombieGear& gear = zombie.gear();
    // Cut to whole points: a body of 55 gives a hat of 16 and a shield of 27, 98 in full.
    if (gear.hat() != E::HAT_OF_ZOMBIE::NO_HAT) hatHp_ = Single(TruncateToInt(bodyHp_ * 0.3f));
    if (gear.shield() != E::SHIELD_OF_ZOMBIE::NO_SHIELD) {
        shieldHp_ = Single(TruncateToInt(bodyHp_ * 0.5f));
    }
    if (gear.weapon() != E::WEAPON_OF_ZOMBIE::NO_WEAPON) damage_ = damage_ + damage_ * 0.5f;
    fullHp_ = hatHp_ + bodyHp_ + shieldHp_;
    zombie.ShowHp(1.0f);
}

void ZombieHealth::ReduceHp(float blow) {
    // A record made without an owner ignores blows.
    if (!zombie_) return;
    BattleContext& battle = zombie_->battle();
    if (engine::GameObject* number = battle.pools().Take(E::POOLING_OBJECT::text_blood)) {
        // The number shows the whole blow, before gear takes its part, without its fraction: 12.7
        // shows as 12.
        if (auto* text = number->GetComponent<DamageNumber>()) text->Show(TruncateToInt(blow));
        number->transform().SetPosition(engine::Vec3(zombie_->CenterPosition(), 0.0f));
        number->SetActive(true);
    }
    // With shield 50, hat 30 and body 100, a blow of 90 uses up both pieces and leaves the body
    // 90, a share of 0.5.
    if (Absorb(shieldHp_, blow)) zombie_->gear().DropShield();
    if (Absorb(hatHp_, blow)) zombie_->gear().DropHat();
    if (blow >= bodyHp_) {
        bodyHp_ = 0.0f;
        zombie_->SetStatus(E::ZOMBIE_STATUS::die);
    } else {
        bodyHp_ -= blow;
    }
    zombie_->ShowHp(share());
}

float ZombieHealth::share() const {
    // The check avoids dividing by zero before a release.
    return fullHp_ > 0.0f ? (bodyHp_ + shieldHp_ + hatHp_) / fullHp_ : 0.0f;
}

}  // namespace game
