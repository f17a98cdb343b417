/*
 * Picks the sprite that matches a piece's share of hit points and sets it only when it exists and
 * is not already shown.
 */
#include "game/battle/defense/DefenseLook.h"

namespace game {

void DefenseLook::ShowShare(float _share) {
    engine::SpriteRenderer* renderer = m_SpriteRenderer.Get();
    if (!renderer) return;
    // The lower limit is tested first, because a share of 0.2 is below both.
    const auto& wanted = _share < kDamaged2   ? sprDamage2
                         : _share < kDamaged1 ? sprDamage1
                                              : sprWhole;
    if (wanted && renderer->sprite() != wanted) renderer->SetSprite(wanted);
}

}  // namespace game
