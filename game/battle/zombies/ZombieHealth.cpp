#include "game/battle/zombies/ZombieHealth.h"

#include "game/battle/BattlePools.h"
#include "game/battle/LevelDriver.h"
#include "game/battle/effects/DamageNumber.h"
#include "game/battle/zombies/Zombie.h"
#include "game/catalogue/SingleFloat.h"
#include "game/progress/PlayerProgress.h"

namespace game {
namespace {

using E = Kinds;

// The one-based number of the level being played.
int LevelNumber() {
    PlayerProgress* manager = PlayerProgress::Instance.Get();
    return manager ? manager->Record().iCurrentLevel + 1 : 1;
}

// The zero-based wave in progress (-1 before the first).
int CurrentWave() {
    LevelDriver* level = LevelDriver::Instance.Get();
    return level ? level->iCurrentWave : 0;
}

// Takes what a piece of gear can hold from the blow; true when the piece is used up.
bool Absorb(float& piece, float& blow) {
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

ZombieHealth::ZombieHealth(Zombie* _zombie) {
    if (!_zombie || !_zombie->DATA) return;
    ZOMBIE = _zombie;
    ZombieData& data = *_zombie->DATA;
    fDamage = data.GetDamage();
    iHP = Single(data.GetHp(LevelNumber(), CurrentWave()));
    const ZombieGear& gear = _zombie->ITEM_SYSTEM;
    if (gear.eHat != E::HAT_OF_ZOMBIE::NO_HAT) iItemHat_Hp = Single(TruncateToInt(iHP * 0.3f));
    if (gear.eShield != E::SHIELD_OF_ZOMBIE::NO_SHIELD) {
        iItemShield_Hp = Single(TruncateToInt(iHP * 0.5f));
    }
    if (gear.eWeapon != E::WEAPON_OF_ZOMBIE::NO_WEAPON) fDamage = fDamage + fDamage * 0.5f;
    iOriginalHp = iCurrentTotalHeath = iItemHat_Hp + iHP + iItemShield_Hp;
    _zombie->ShowHpBar(1.0f);
}

void ZombieHealth::ReduceHp(float _value) {
    if (!ZOMBIE) return;
    if (engine::GameObject* number = BattlePools::Take(E::POOLING_OBJECT::text_blood)) {
        _textBlood = number;
        if (auto* text = number->GetComponent<DamageNumber>())
            text->SetValue(TruncateToInt(_value));
        number->transform().SetPosition(engine::Vec3(ZOMBIE->CenterPosition(), 0.0f));
        number->SetActive(true);
    }
    if (Absorb(iItemShield_Hp, _value)) ZOMBIE->ITEM_SYSTEM.RemoveShield();
    if (Absorb(iItemHat_Hp, _value)) ZOMBIE->ITEM_SYSTEM.RemoveHat();
    if (_value >= iHP) {
        iHP = 0.0f;
        ZOMBIE->SetStatus(E::ZOMBIE_STATUS::die);
    } else {
        iHP -= _value;
    }
    ZOMBIE->ShowHpBar(GetFactorOfHp());
}

float ZombieHealth::GetFactorOfHp() {
    iCurrentTotalHeath = iHP + iItemShield_Hp + iItemHat_Hp;
    return iOriginalHp > 0.0f ? iCurrentTotalHeath / iOriginalHp : 0.0f;
}

}  // namespace game
