#pragma once
// One level: its backgrounds, number of waves, boss, the zombie kinds that may appear with
// their gear chances, and how often a released zombie comes in its enlarged fast form.

#include <string>
#include <vector>

#include "game/foundation/Kinds.h"

namespace game {

class LevelData {
public:
    // One kind of the level with the gear it may wear and the chance of each piece (0..1).
    struct Zombie {
        // One random roll each: true means the released zombie wears the piece.
        [[nodiscard]] bool IsHat() const;
        [[nodiscard]] bool IsWeapon() const;
        [[nodiscard]] bool IsShield() const;

        Kinds::ZOMBIE ZOMBIE = Kinds::ZOMBIE::zombie_1;
        Kinds::HAT_OF_ZOMBIE eHat = Kinds::HAT_OF_ZOMBIE::NO_HAT;
        float fPercent_HasHat = 0.0f;
        Kinds::WEAPON_OF_ZOMBIE eWeapon = Kinds::WEAPON_OF_ZOMBIE::NO_WEAPON;
        float fPercent_HasWeapon = 0.0f;
        Kinds::SHIELD_OF_ZOMBIE eShield = Kinds::SHIELD_OF_ZOMBIE::NO_SHIELD;
        float fPercent_HasShield = 0.0f;
    };

    // The first entry of that kind, or nullptr.
    [[nodiscard]] const Zombie* GetZombie(Kinds::ZOMBIE zombie) const;

public:
    std::string sprBackgroundFrame;  // sprite names
    std::string sprBackground;
    int iTotalWave = 0;
    std::string prefabBoss;  // prefab path of the level's boss; empty for none
    std::vector<Zombie> LIST_ZOMBIE_IN_LEVEL;
    // Percent threshold: a zombie is special when a draw from 0..99 is at most this value.
    float iConfigSpecialStatus = 0.0f;
};

}  // namespace game
