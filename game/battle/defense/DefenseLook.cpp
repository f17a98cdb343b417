/*
 * Picks a piece's picture from its share of hit points, testing the lower limit first; a missing
 * picture leaves the current one showing.
 */
#include "game/battle/defense/DefenseLook.h"

namespace game {

void DefenseLook::ShowShare(float share) {
    engine::SpriteRenderer* renderer = picture_.Get();
    if (!renderer) return;
    const auto& wanted = share < kDamaged2   ? looks_.ruined
                         : share < kDamaged1 ? looks_.damaged
                                             : looks_.whole;
    if (wanted && renderer->sprite() != wanted) renderer->SetSprite(wanted);
}

}  // namespace game
