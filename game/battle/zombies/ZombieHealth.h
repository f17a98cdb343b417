#pragma once
// A zombie's hit points, split into body, hat and shield, and the damage it deals. Made anew at
// every release, after the gear is chosen: a hat adds 30 % and a shield 50 % of the body's hit
// points, both take blows before the body and fall off when used up, and a carried weapon
// makes every blow on the line half as strong again.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class Zombie;

class ZombieHealth {
public:
    // Everything 0: a zombie that has not been released yet.
    ZombieHealth() = default;
    // Hit points for the level being played and the wave in progress, with the gear just set.
    explicit ZombieHealth(Zombie* _zombie);

    // The only way a zombie loses hit points: shows the blow as a floating number, takes it
    // from the shield, then the hat, then the body, and kills the zombie at 0.
    void ReduceHp(float _value);
    [[nodiscard]] float GetDamage() const { return fDamage; }
    // Hit points left over the full hit points; also refreshes iCurrentTotalHeath.
    [[nodiscard]] float GetFactorOfHp();

    Zombie* ZOMBIE = nullptr;  // the owner, which holds this record
    float iHP = 0.0f;
    float iItemHat_Hp = 0.0f;
    float iItemShield_Hp = 0.0f;
    float iOriginalHp = 0.0f;
    float iCurrentTotalHeath = 0.0f;
    float fDamage = 0.0f;
    engine::Ref<engine::GameObject> _textBlood;
};

}  // namespace game
