#pragma once
// Price factors: the gem price of a defence's next level is fUnitPriceGem_Defense times its
// hit points at the current level.

namespace game {

struct PriceUnitConfig {
    float fUnitPriceGem_Damage = 0.0f;  // no part of the game reads it
    float fUnitPriceGem_Defense = 0.0f;
};

}  // namespace game
